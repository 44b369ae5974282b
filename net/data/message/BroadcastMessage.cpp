/*
 * Reads and writes a text message as a byte count followed by that many bytes.
 */
#include "net/data/message/BroadcastMessage.h"

#include "net/data/Utf8Text.h"
#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

BroadcastMessage BroadcastMessage::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    return BroadcastMessage(Utf8Text::Decode(reader.ReadLengthPrefixed("broadcast text")));
}

void BroadcastMessage::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    // size() counts bytes, not characters, so a two-byte UTF-8 character adds 2 to the length.
    writer.WriteLength(Message.size());
    writer.WriteBytes({reinterpret_cast<const std::uint8_t*>(Message.data()), Message.size()});
}

}  // namespace TorvenNet::Data::Message
