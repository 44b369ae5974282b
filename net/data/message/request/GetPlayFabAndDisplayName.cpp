/*
 * Encodes the server's identity question, which adds no bytes to the buffer.
 */
#include "net/data/message/request/GetPlayFabAndDisplayName.h"

namespace TorvenNet::Data::Message::Request {

void GetPlayFabAndDisplayName::AppendPayload(std::vector<std::uint8_t>&) {}

}  // namespace TorvenNet::Data::Message::Request
