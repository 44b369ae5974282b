/*
 * Encodes and decodes two 32-bit ids followed by a character transform that does its own reading
 * and writing.
 */
#include "net/data/message/EnableCharacterMessage.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

EnableCharacterMessage EnableCharacterMessage::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    const std::int32_t connectionId = reader.ReadInt32();
    const std::int32_t actorNumber = reader.ReadInt32();
    // Offset 8 skips the two 4-byte integers read above; a new field before the transform would
    // shift it.
    return EnableCharacterMessage(connectionId, actorNumber, DataTypes::TransformData::Deserialize(payload, 8));
}

void EnableCharacterMessage::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    writer.WriteInt32(ConnectionId);
    writer.WriteInt32(ActorNumber);
    CharacterTransform.AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message
