#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/types/lobby/RoomData.h"

namespace TorvenNet::Data::DataTypes::Lobby {

// The rooms of a room list answer. Encoded as a 32-bit count, then per room its 32-bit length and its
// encoding; the count has no limit.
//
// A list read from bytes writes back exactly the bytes it was read from, as long as its rooms are not
// changed. A list that is built, or changed through MutableRooms(), is encoded from its rooms every time,
// so a change is never lost to an earlier encoding.
class RoomList {
public:
    RoomList() = default;
    // Reads a list from the start of `data` and keeps a copy of those bytes.
    explicit RoomList(std::span<const std::uint8_t> data);
    static RoomList Deserialize(std::span<const std::uint8_t> data);

    const std::vector<RoomData>& Rooms() const { return rooms_; }
    // The rooms to change; from now on the list is encoded from them.
    std::vector<RoomData>& MutableRooms();

    std::vector<std::uint8_t> Serialize();
    void AppendTo(std::vector<std::uint8_t>& out);

private:
    std::vector<RoomData> rooms_;
    std::vector<std::uint8_t> readBytes_;
    bool fromBytes_ = false;
};

}  // namespace TorvenNet::Data::DataTypes::Lobby
