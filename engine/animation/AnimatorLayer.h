#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

// One state machine of a controller. It starts in its first state; with `ikPass` set, every animator update
// runs the inverse-kinematics pass for it.
struct AnimatorLayer {
    std::string name;
    bool ikPass = false;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // The index of the state of that name, or -1.
    int FindState(std::string_view stateName) const {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].name == stateName) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace engine
