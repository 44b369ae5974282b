/*
 * Decodes and encodes the list of rooms, choosing between two sources when writing: the bytes kept
 * from reading, or the rooms themselves. MutableRooms is the one-way switch from the first to the
 * second.
 */
#include "net/data/types/lobby/RoomList.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::DataTypes::Lobby {

RoomList::RoomList(std::span<const std::uint8_t> data) : readBytes_(data.begin(), data.end()), fromBytes_(true) {
    WireReader reader(data);
    // The smallest entry is 44 bytes: a 4-byte length and a 40-byte room.
    const std::int32_t count = reader.ReadCount(4 + RoomData::MinSize, "room count");
    rooms_.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // A room is read from its own bytes only: it cannot run into the next entry.
        rooms_.push_back(RoomData::Deserialize(reader.ReadLengthPrefixed("room record")));
    }
}

RoomList RoomList::Deserialize(std::span<const std::uint8_t> data) { return RoomList(data); }

std::vector<RoomData>& RoomList::MutableRooms() {
    // The switch happens when the reference is handed out, even if the caller then changes
    // nothing.
    fromBytes_ = false;
    readBytes_.clear();
    return rooms_;
}

std::vector<std::uint8_t> RoomList::Serialize() {
    std::vector<std::uint8_t> out;
    AppendTo(out);
    return out;
}

void RoomList::AppendTo(std::vector<std::uint8_t>& out) {
    if (fromBytes_) {
        out.insert(out.end(), readBytes_.begin(), readBytes_.end());
        return;
    }
    WireWriter writer(out);
    writer.WriteLength(rooms_.size());
    for (RoomData& room : rooms_) {
        // A room's length is known only once it has been appended, so the prefix is opened first
        // and completed afterwards.
        const std::size_t prefix = writer.BeginLengthPrefix();
        room.AppendPayload(out);
        writer.EndLengthPrefix(prefix);
    }
}

}  // namespace TorvenNet::Data::DataTypes::Lobby
