#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A parkour hammer that swings back and forth for ever: its local z angle to `rotateZ` degrees and back, 3 s
// each way, easing in and out. The swing dies with the hammer.
class HammerMover : public engine::Component {
public:
    static constexpr float kSwingSeconds = 3;

    float rotateZ = 0;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, rotateZ);
};

}  // namespace Jov
