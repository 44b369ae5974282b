/*
 * Handles a request without fields, but checks on decoding that it really came without any.
 */
#include "net/data/message/request/lobby/GetRoomPlayerListRequest.h"

#include <string>

#include "net/data/DecodeError.h"

namespace TorvenNet::Data::Message::Request::Lobby {

GetRoomPlayerListRequest GetRoomPlayerListRequest::Deserialize(std::span<const std::uint8_t> payload) {
    // Three stray bytes, for example, raise an error ending in "3 bytes of payload"; only an empty
    // span gets past this check.
    if (!payload.empty())
        throw WireFormatError(DecodeErrorKind::UnexpectedPayload,
                              "GetRoomPlayerListRequest: " + std::to_string(payload.size()) + " bytes of payload");
    return {};
}

void GetRoomPlayerListRequest::AppendPayload(std::vector<std::uint8_t>&) {}

}  // namespace TorvenNet::Data::Message::Request::Lobby
