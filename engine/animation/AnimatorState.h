#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

// One state of a controller layer: a clip of `length` seconds that repeats when `loop` is set.
struct AnimatorState {
    std::string name;
    float length = 1;  // seconds; a state of no length stands still and passes no events
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
