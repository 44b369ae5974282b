#pragma once

#include <cstdint>

namespace TorvenNet::Data::DataTypes {

// What a replicated entity is; travels as a 32-bit integer. A received value outside these is kept as it came.
enum class EntityDataType : std::int32_t {
    Empty = 0,
    Character = 1,
    Car = 2,
    Removable = 3,
};

}  // namespace TorvenNet::Data::DataTypes
