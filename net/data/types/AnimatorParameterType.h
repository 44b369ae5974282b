#pragma once

#include <cstdint>

namespace TorvenNet::Data::DataTypes {

// The kind of an animator parameter, with the animator's own numbers; one byte on the wire.
enum class AnimatorParameterType : std::int32_t {
    Float = 1,
    Int = 3,
    Bool = 4,
    Trigger = 9,
};

}  // namespace TorvenNet::Data::DataTypes
