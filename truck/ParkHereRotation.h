#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/rendering/TextMesh.h"

namespace Jov {

// The park-here label: it stands upright and reads toward the current truck.
class ParkHereRotation : public engine::Component {
public:
    engine::Ref<engine::TextMesh> parkText;

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, parkText);
};

}  // namespace Jov
