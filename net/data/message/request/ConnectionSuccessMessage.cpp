/*
 * Converts a pair of strings to and from a payload; each string encodes itself, and a running
 * offset leads the decoder from the first to the second.
 */
#include "net/data/message/request/ConnectionSuccessMessage.h"

#include <utility>

namespace TorvenNet::Data::Message::Request {

ConnectionSuccessMessage::ConnectionSuccessMessage(std::string_view playFabId, std::string_view displayName)
    : PlayFabId(playFabId), DisplayName(displayName) {}

ConnectionSuccessMessage::ConnectionSuccessMessage(DataTypes::ByteString playFabId, DataTypes::ByteString displayName)
    : PlayFabId(std::move(playFabId)), DisplayName(std::move(displayName)) {}

ConnectionSuccessMessage ConnectionSuccessMessage::Deserialize(std::span<const std::uint8_t> payload) {
    std::size_t at = 0;
    // Separate statements fix the order: both calls share at, and as arguments of one constructor
    // call they could run in either order and swap the strings.
    DataTypes::ByteString playFabId = DataTypes::ByteString::DeserializeAdvance(payload, at);
    DataTypes::ByteString displayName = DataTypes::ByteString::DeserializeAdvance(payload, at);
    return ConnectionSuccessMessage(std::move(playFabId), std::move(displayName));
}

void ConnectionSuccessMessage::AppendPayload(std::vector<std::uint8_t>& out) {
    PlayFabId.AppendPayload(out);
    DisplayName.AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message::Request
