#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "truck/TruckPressButton.h"

namespace Jov {

// A handbrake control of the scene: full handbrake while held.
class HandBrakeButton : public TruckPressButton {
public:
    void OnPress(bool pressing) override;

    engine::Ref<engine::Transform> handBrakeSpritePivot;

    ENGINE_COPYABLE(engine::Component, handBrakeSpritePivot);
};

}  // namespace Jov
