#pragma once

#include <string>

namespace engine {

// A point of a state's clip that calls an operation of the animator's object by name when playback passes it.
struct AnimationEvent {
    float normalizedTime = 0;  // 0 at the clip's start, 1 at its end
    std::string functionName;
};

}  // namespace engine
