#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Walks its object over the ground: each MoveOnGround moves it by a horizontal velocity for the current frame
// (or physics step) time, lets it fall under gravity and stands it on the first solid collider below its feet.
// Its feet are at the object's position plus `center`, less half the height. Switched off it does nothing.
class GroundMover : public Component {
public:
    Vector3 center{0, 1, 0};
    float height = 2;
    // The highest step it walks up without a jump.
    float stepOffset = 0.3f;

    // The vertical part of the velocity is not used: only gravity moves it up or down.
    void MoveOnGround(Vector3 velocity);
    bool isGrounded() const { return grounded_; }
    Vector3 velocity() const { return velocity_; }

private:
    bool grounded_ = false;
    float fallSpeed_ = 0;
    Vector3 velocity_;

public:
    ENGINE_COPYABLE(Component, center, height, stepOffset);
};

}  // namespace engine
