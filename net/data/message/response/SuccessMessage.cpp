/*
 * Converts a status text to and from a ByteString, unlike ErrorMessage, whose payload is the bare
 * text.
 */
#include "net/data/message/response/SuccessMessage.h"

namespace TorvenNet::Data::Message::Response {

SuccessMessage SuccessMessage::Deserialize(std::span<const std::uint8_t> payload) {
    return SuccessMessage(DataTypes::ByteString::Deserialize(payload, 0));
}

void SuccessMessage::AppendPayload(std::vector<std::uint8_t>& out) { Message.AppendPayload(out); }

}  // namespace TorvenNet::Data::Message::Response
