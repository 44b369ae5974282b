#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The kinds of animator parameter, numbered as the animator numbers them (replication sends these numbers).
enum class AnimatorParameterType : std::int32_t {
    Float = 1,
    Int = 3,
    Bool = 4,
    Trigger = 9,
};

// The animator's description of one parameter of its controller: its name, kind and starting value.
struct AnimatorParameterInfo {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace engine
