#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "truck/TruckPressButton.h"

namespace Jov {

// A brake control of the scene: a firm, not full, brake while held.
class BrakeButton : public TruckPressButton {
public:
    static constexpr float kBrake = 0.6f;

    void OnPress(bool pressing) override;

    engine::Ref<engine::Transform> brakeSpritePivot;

    ENGINE_COPYABLE(engine::Component, brakeSpritePivot);
};

}  // namespace Jov
