#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IColliderPressHandler.h"

namespace Jov {

// A 3D diamond the player drags with a finger through the main camera. It never leaves a box around the world
// origin: fallen too low it is put back up, pushed out sideways it comes back to the middle. Its object needs
// a collider for the presses to reach it.
class MoveDiamonds : public engine::Component, public engine::IColliderPressHandler {
public:
    void OnColliderPress() override;
    void OnColliderDrag() override;
    void OnFrame() override;

    // The pointer's screen position at the object's screen depth, as a world point of the main camera.
    engine::Vector3 GetMouseWorldPos() const;
    // Puts the object back inside its box.
    void KeepInRange();

    float MaxDistance = 8;
    // Where the object stands from the pointer's world point, taken at the press.
    engine::Vector3 mOffset;
    // The object's depth on the main camera's screen at the press.
    float mZCoord = 0;

    // The height a fallen object is put back at.
    static constexpr float kLiftHeight = 3;
    static constexpr double kLowestShare = -0.3;

    ENGINE_COPYABLE(engine::Component, MaxDistance);
};

}  // namespace Jov
