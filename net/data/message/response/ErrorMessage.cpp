/*
 * Converts an error text to and from raw payload bytes; the end of the payload is what marks the
 * end of the text.
 */
#include "net/data/message/response/ErrorMessage.h"

#include "net/data/Utf8Text.h"

namespace TorvenNet::Data::Message::Response {

ErrorMessage ErrorMessage::Deserialize(std::span<const std::uint8_t> payload) {
    return ErrorMessage(Utf8Text::Decode(payload));
}

void ErrorMessage::AppendPayload(std::vector<std::uint8_t>& out) { out.insert(out.end(), Message.begin(), Message.end()); }

}  // namespace TorvenNet::Data::Message::Response
