#pragma once

#include <cstdint>

namespace TorvenNet::Data::DataTypes::Lobby {

// The kind of a room; travels as a 32-bit integer. There is no member 0.
enum class RoomType : std::int32_t {
    FreeRoam = 1,
    Parkour = 2,
    StreetShow = 3,
    DriftExtreme = 4,
    TimeTrial = 5,
    TruckRoom = 6,
};

}  // namespace TorvenNet::Data::DataTypes::Lobby
