#pragma once

namespace platform::camerarig {

// One input-driven axis of a free-look camera: each frame the value moves by input × maximum speed × game
// seconds and stays within its range, wrapping round or stopping at the ends.
struct AxisState {
    float value = 0;
    float inputValue = 0;  // -1..1, written by the game's touch handling
    float maxSpeed = 300;  // value units per second at full input
    float minValue = 0;
    float maxValue = 360;
    bool wrap = true;

    void Update(float deltaTime);
};

}  // namespace platform::camerarig
