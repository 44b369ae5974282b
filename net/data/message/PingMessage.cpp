/*
 * Decodes every payload to the same empty message and appends nothing when encoding.
 */
#include "net/data/message/PingMessage.h"

namespace TorvenNet::Data::Message {

PingMessage PingMessage::Deserialize(std::span<const std::uint8_t>) { return {}; }

void PingMessage::AppendPayload(std::vector<std::uint8_t>&) {}

}  // namespace TorvenNet::Data::Message
