/*
 * Represents a signal without content: decoding returns an empty message and encoding appends
 * nothing.
 */
#include "net/data/message/StartGameMessage.h"

namespace TorvenNet::Data::Message {

StartGameMessage StartGameMessage::Deserialize(std::span<const std::uint8_t>) { return {}; }

void StartGameMessage::AppendPayload(std::vector<std::uint8_t>&) {}

}  // namespace TorvenNet::Data::Message
