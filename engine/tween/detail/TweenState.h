#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/math/Curve.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem;

namespace detail {

// One tween as the tween system keeps it. Handles refer to it weakly; the system owns it until it is killed.
struct TweenState {
    TweenSystem* system = nullptr;

    // What it animates. A tween with a target or a link ends quietly once either is destroyed.
    Ref<Object> target;
    bool hasTarget = false;
    Ref<GameObject> link;
    bool hasLink = false;
    // Reads the start value (once, when the delay is over) and writes the value at an eased fraction (0 start,
    // 1 end, beyond for overshooting eases). Empty for delayed calls.
    std::function<void()> capture;
    std::function<void(float)> apply;

    // Settings.
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const Curve> curve;  // replaces `ease` when set
    int loops = 1;                       // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool autoKill = true;
    std::string id;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

    // Progress. Both clocks are followed so the clock can be chosen after creation.
    double elapsed = 0;  // on its own clock, delay included, paused time excluded
    double lastGameTime = 0;
    double lastRealTime = 0;
    std::int64_t completedLoops = 0;
    // Moves on whenever the tween is rewound, restarted or completed, so work begun before stops.
    std::uint64_t generation = 0;
    bool started = false;
    bool paused = false;
    // Playing towards the start instead of the end. On reaching the start it stands there paused; a smooth
    // rewind also turns it forwards again, so it reads as rewound.
    bool backwards = false;
    bool forwardsAtStart = false;
    bool completed = false;
    bool killed = false;

    // A tween inside a sequence: the sequence moves it, the frame's pass does not, and it lives as long as the
    // sequence does.
    bool nested = false;
    std::weak_ptr<TweenState> owner;
};

}  // namespace detail
}  // namespace engine
