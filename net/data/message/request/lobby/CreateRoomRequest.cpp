/*
 * Converts a room-creation request to and from its payload: two texts of varying length, then two
 * 32-bit numbers. Reading and writing must keep the same field order, since nothing in the payload
 * names the fields.
 */
#include "net/data/message/request/lobby/CreateRoomRequest.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Request::Lobby {

CreateRoomRequest::CreateRoomRequest(std::string_view roomName, std::string_view password, std::int32_t maxPlayers,
                                     DataTypes::Lobby::RoomType roomType)
    : RoomName(roomName), Password(password), MaxPlayers(maxPlayers), RoomType(roomType) {}

CreateRoomRequest CreateRoomRequest::Deserialize(std::span<const std::uint8_t> payload) {
    CreateRoomRequest request;
    std::size_t at = 0;
    request.RoomName = DataTypes::ByteString::DeserializeAdvance(payload, at);
    request.Password = DataTypes::ByteString::DeserializeAdvance(payload, at);
    // The numbers have no fixed position: they start where the password ended, so both texts must
    // be read first to move the offset there.
    WireReader reader(payload, at);
    request.MaxPlayers = reader.ReadInt32();
    request.RoomType = static_cast<DataTypes::Lobby::RoomType>(reader.ReadInt32());
    return request;
}

void CreateRoomRequest::AppendPayload(std::vector<std::uint8_t>& out) {
    RoomName.AppendPayload(out);
    Password.AppendPayload(out);
    WireWriter writer(out);
    writer.WriteInt32(MaxPlayers);
    // The enum travels as a 32-bit integer, matching the cast in Deserialize.
    writer.WriteInt32(static_cast<std::int32_t>(RoomType));
}

}  // namespace TorvenNet::Data::Message::Request::Lobby
