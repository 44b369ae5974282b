#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector3.h"

namespace Jov {

// A parkour platform that slides back and forth for ever: from where it stands to that place + `moveDistance`
// (local) over `movingTime` × 1.5 s, easing in and out. The slide dies with the platform.
class PlatformMover : public engine::Component {
public:
    static constexpr float kTimeFactor = 1.5f;

    engine::Vector3 moveDistance;
    float movingTime = 1;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, moveDistance, movingTime);
};

}  // namespace Jov
