/*
 * Uses a single player record as the whole payload, starting at offset 0, with no length prefix
 * added.
 */
#include "net/data/message/PlayerJoinedRoomBroadcast.h"

#include <stdexcept>

namespace TorvenNet::Data::Message {

PlayerJoinedRoomBroadcast PlayerJoinedRoomBroadcast::Deserialize(std::span<const std::uint8_t> payload) {
    return PlayerJoinedRoomBroadcast(std::make_shared<DataTypes::ClientData>(DataTypes::ClientData::Deserialize(payload, 0)));
}

void PlayerJoinedRoomBroadcast::AppendPayload(std::vector<std::uint8_t>& out) {
    // Thrown before any write, so out stays as it was.
    if (!ClientData) throw std::invalid_argument("PlayerJoinedRoomBroadcast: the player record is null");
    ClientData->AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message
