/*
 * Hands both directions to the player list, which is parsed from offset 0 because the message adds
 * no fields of its own.
 */
#include "net/data/message/ConnectedClientsBroadcast.h"

namespace TorvenNet::Data::Message {

ConnectedClientsBroadcast ConnectedClientsBroadcast::Deserialize(std::span<const std::uint8_t> payload) {
    return ConnectedClientsBroadcast(DataTypes::ClientDataList(payload, 0));
}

void ConnectedClientsBroadcast::AppendPayload(std::vector<std::uint8_t>& out) { ClientDataList.AppendTo(out); }

}  // namespace TorvenNet::Data::Message
