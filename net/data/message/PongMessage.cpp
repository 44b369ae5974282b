/*
 * Yields an empty message whatever bytes arrive and writes no payload bytes.
 */
#include "net/data/message/PongMessage.h"

namespace TorvenNet::Data::Message {

PongMessage PongMessage::Deserialize(std::span<const std::uint8_t>) { return {}; }

void PongMessage::AppendPayload(std::vector<std::uint8_t>&) {}

}  // namespace TorvenNet::Data::Message
