#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A free developer camera for keyboard and mouse: the mouse turns it, the movement axes move it (Shift faster,
// Control slower), Space climbs, C descends, End frees or locks the cursor.
class FlyCam : public engine::Component {
public:
    float cameraSensitivity = 90;
    float climbSpeed = 4;
    float normalMoveSpeed = 10;
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 3;

    // Degrees: yaw about the world's up, pitch about the camera's left, within [-90, 90].
    float rotationX = 0;
    float rotationY = 0;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, cameraSensitivity, climbSpeed, normalMoveSpeed, slowMoveFactor, fastMoveFactor);
};

}  // namespace Jov
