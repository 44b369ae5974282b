#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "platform/character/BodySnappingControl.h"

namespace platform::character {

// An attachment (a hat, a holster) that, when first active, moves under a bone of its character's body, keeping
// its local pose as the offset from the bone. Its enabling and disabling are told to the enable hook.
class SnapToBone : public engine::Component {
public:
    engine::Ref<BodySnappingControl> bodySnappingControl;
    std::string bonePath;

    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(engine::Component, bodySnappingControl, bonePath);
};

}  // namespace platform::character
