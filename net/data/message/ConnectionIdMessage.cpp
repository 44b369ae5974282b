/*
 * Wraps one player record in a length prefix when writing and unwraps it when reading.
 */
#include "net/data/message/ConnectionIdMessage.h"

#include <stdexcept>

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

ConnectionIdMessage ConnectionIdMessage::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    // The parser below gets only this slice, so its offset 0 is the record's start.
    const std::span<const std::uint8_t> record = reader.ReadLengthPrefixed("player record");
    return ConnectionIdMessage(std::make_shared<DataTypes::ClientData>(DataTypes::ClientData::Deserialize(record, 0)));
}

void ConnectionIdMessage::AppendPayload(std::vector<std::uint8_t>& out) {
    // Checked before anything is written, so a missing record leaves out unchanged.
    if (!ClientData) throw std::invalid_argument("ConnectionIdMessage: the player record is null");
    WireWriter writer(out);
    const std::size_t prefix = writer.BeginLengthPrefix();
    ClientData->AppendPayload(out);
    writer.EndLengthPrefix(prefix);
}

}  // namespace TorvenNet::Data::Message
