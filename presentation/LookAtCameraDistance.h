#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Turns its object towards the main camera over a second while the camera is within 200 m.
class LookAtCameraDistance : public engine::Component {
public:
    static constexpr float kDistance = 200;
    static constexpr float kTurnSeconds = 1;

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
