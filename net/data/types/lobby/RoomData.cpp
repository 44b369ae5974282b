/*
 * Turns one room into its wire record and back. Fixed-size values go through WireReader and
 * WireWriter, while the two texts and the player list encode themselves, so Deserialize passes a
 * byte position back and forth between them. AppendPayload must keep the same order as
 * Deserialize.
 */
#include "net/data/types/lobby/RoomData.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::DataTypes::Lobby {

RoomData::RoomData(std::int32_t roomId, std::string_view name, std::string_view password, std::int32_t maxPlayers,
                   bool isPrivate, Lobby::RoomType roomType, std::int32_t rootPlayerId, bool isGameStarted,
                   bool isStatic)
    : RoomId(roomId),
      Name(name),
      MaxPlayers(maxPlayers),
      RoomType(roomType),
      IsPrivate(isPrivate),
      Password(password),
      RootPlayerId(rootPlayerId),
      IsGameStarted(isGameStarted),
      IsStatic(isStatic) {}

RoomData RoomData::Deserialize(std::span<const std::uint8_t> data) {
    RoomData room;
    WireReader reader(data);
    room.RoomId = reader.ReadInt32();
    std::size_t at = reader.Offset();
    room.Name = ByteString::DeserializeAdvance(data, at);
    room.Password = ByteString::DeserializeAdvance(data, at);
    // The texts moved `at` but not the reader, which still stands just after the room id, so a new
    // reader is started where the password ended.
    reader = WireReader(data, at);
    room.MaxPlayers = reader.ReadInt32();
    room.IsPrivate = reader.ReadBoolInt();
    room.RootPlayerId = reader.ReadInt32();
    // The enum's underlying type is a fixed 32-bit integer, so a number it does not list is kept
    // as read and written back unchanged.
    room.RoomType = static_cast<Lobby::RoomType>(reader.ReadInt32());
    room.IsGameStarted = reader.ReadBoolInt();
    room.IsStatic = reader.ReadBoolInt();
    room.Clients = ClientDataList(data, reader.Offset());
    return room;
}

void RoomData::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteInt32(RoomId);
    // The writer and the texts append to the same vector, so the order of these calls is the wire
    // order.
    Name.AppendPayload(out);
    Password.AppendPayload(out);
    writer.WriteInt32(MaxPlayers);
    writer.WriteBoolInt(IsPrivate);
    writer.WriteInt32(RootPlayerId);
    writer.WriteInt32(static_cast<std::int32_t>(RoomType));
    writer.WriteBoolInt(IsGameStarted);
    writer.WriteBoolInt(IsStatic);
    Clients.AppendTo(out);
}

}  // namespace TorvenNet::Data::DataTypes::Lobby
