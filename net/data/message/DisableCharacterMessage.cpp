/*
 * Encodes and decodes the message as two consecutive 32-bit integers.
 */
#include "net/data/message/DisableCharacterMessage.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

DisableCharacterMessage DisableCharacterMessage::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    // Read into its own local because function arguments have no fixed evaluation order; two reads
    // in the call could swap the fields.
    const std::int32_t connectionId = reader.ReadInt32();
    return DisableCharacterMessage(connectionId, reader.ReadInt32());
}

void DisableCharacterMessage::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteInt32(ConnectionId);
    writer.WriteInt32(ActorNumber);
}

}  // namespace TorvenNet::Data::Message
