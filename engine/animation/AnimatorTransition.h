#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode {
    If,        // a bool or trigger is set
    IfNot,     // a bool is clear
    Greater,   // a float or int is above the threshold
    Less,      // a float or int is below the threshold
    Equals,    // an int equals the threshold
    NotEqual,  // an int differs from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// A move from one state (or from any state, when `from` is empty) to another, taken once all its conditions
// hold. Triggers among its conditions are used up when it is taken.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0;  // seconds of cross-fade
};

}  // namespace engine
