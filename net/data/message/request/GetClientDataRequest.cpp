/*
 * Encodes and decodes a request that consists of one connection id.
 */
#include "net/data/message/request/GetClientDataRequest.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message::Request {

GetClientDataRequest GetClientDataRequest::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    return GetClientDataRequest(reader.ReadInt32());
}

// The writer appends through its reference to out, so there is nothing to return or flush.
void GetClientDataRequest::AppendPayload(std::vector<std::uint8_t>& out) { WireWriter(out).WriteInt32(ConnectionId); }

}  // namespace TorvenNet::Data::Message::Request
