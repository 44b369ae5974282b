#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Jov {

// A speed camera (its trigger is tagged "speedCamera"): the speed it asks for, km/h, and the label of its
// icon.
class SpeedCameraKeeper : public engine::Component {
public:
    static constexpr const char* kTag = "speedCamera";

    float requiredSpeed = 0;
    engine::Ref<engine::Text> requiredSpeedText;

    ENGINE_COPYABLE(engine::Component, requiredSpeed, requiredSpeedText);
};

}  // namespace Jov
