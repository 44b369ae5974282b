/*
 * Converts animator state between its wire form and the struct, and keeps a copy of the bytes of
 * the latest encoding.
 */
#include "net/data/message/AnimatorData.h"

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::Message {

AnimatorData AnimatorData::Deserialize(std::span<const std::uint8_t> payload) {
    WireReader reader(payload);
    AnimatorData data;
    data.ConnectionId = reader.ReadInt32();
    data.RoomId = reader.ReadInt32();
    data.Parameter = DataTypes::AnimatorParameter::Deserialize(payload, reader.Offset());
    return data;
}

void AnimatorData::AppendPayload(std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    WireWriter writer(out);
    writer.WriteInt32(ConnectionId);
    writer.WriteInt32(RoomId);
    Parameter.AppendPayload(out);
    // Copies only from start, since out may already hold bytes from before this payload.
    Data.assign(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
    ByteLength = static_cast<std::int32_t>(Data.size());
}

// The ids and the stored encoding take no part, so equal parameters in different rooms compare
// equal.
bool operator==(const AnimatorData& a, const AnimatorData& b) { return a.Parameter == b.Parameter; }

}  // namespace TorvenNet::Data::Message
