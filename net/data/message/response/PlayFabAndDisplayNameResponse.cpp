/*
 * Converts the client's identity answer to and from two consecutive ByteStrings.
 */
#include "net/data/message/response/PlayFabAndDisplayNameResponse.h"

namespace TorvenNet::Data::Message::Response {

PlayFabAndDisplayNameResponse PlayFabAndDisplayNameResponse::Deserialize(std::span<const std::uint8_t> payload) {
    std::size_t at = 0;
    // Separate statements fix the reading order: the second text starts where the first ended, and
    // constructor arguments could be evaluated the other way round.
    DataTypes::ByteString playFabId = DataTypes::ByteString::DeserializeAdvance(payload, at);
    DataTypes::ByteString displayName = DataTypes::ByteString::DeserializeAdvance(payload, at);
    return PlayFabAndDisplayNameResponse(std::move(playFabId), std::move(displayName));
}

void PlayFabAndDisplayNameResponse::AppendPayload(std::vector<std::uint8_t>& out) {
    PlayFabId.AppendPayload(out);
    DisplayName.AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message::Response
