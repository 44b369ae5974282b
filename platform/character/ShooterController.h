#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector2.h"

namespace platform::character {

// The character's movement, kept to walking: each frame it moves along its own axes by the input (x sideways,
// y forwards) x moveSpeed x frame time. There is no combat.
class ShooterController : public engine::Component {
public:
    float moveSpeed = 2;  // units per second at full input

    void Move(engine::Vector2 input) { input_ = input; }
    engine::Vector2 input() const { return input_; }

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, moveSpeed);

private:
    engine::Vector2 input_;
};

}  // namespace platform::character
