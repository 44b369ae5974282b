/*
 * Reads, writes, hashes and compares the transform that entity states carry. The reading functions
 * all end in ReadFrom, which copes with short input, and the writing ones end in EncodeTo, which
 * lays out the full 36 bytes. The byte offsets are written out by hand in both, so the two must be
 * changed together.
 */
#include "net/data/types/TransformData.h"

#include <cstring>

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::DataTypes {

TransformData::TransformData(Vector3 position, Quaternion rotation, std::int64_t serverTime)
    : Position(position), Rotation(rotation), ServerTime(serverTime) {}

TransformData TransformData::DeserializeAdvance(std::span<const std::uint8_t> data, std::size_t& offset) {
    TransformData result;
    result.ReadFrom(data, offset);
    return result;
}

void TransformData::ReadFrom(std::span<const std::uint8_t> data, std::size_t& offset) {
    const WireReader reader(data, offset);
    const std::size_t remaining = reader.Remaining();
    // 20 bytes are the time (8) plus the position (12). All three fields are reset because this
    // value may already hold an older transform, and `offset` stays where it was.
    if (remaining < 20) {
        ServerTime = 0;
        Position = {0, 0, 0};
        Rotation = Quaternion::identity();
        return;
    }
    // Every entity state carries one of these: read in one piece once the length is known.
    const std::uint8_t* at = data.data() + offset;
    ServerTime = WireReader::LoadInt64(at);
    Position = {WireReader::LoadFloat(at + 8), WireReader::LoadFloat(at + 12), WireReader::LoadFloat(at + 16)};
    // With 30 bytes left, the time and position are read, the rotation becomes the identity and
    // `offset` moves by 20, leaving 10 bytes unread.
    if (remaining >= ByteLength) {
        Rotation = Quaternion(WireReader::LoadFloat(at + 20), WireReader::LoadFloat(at + 24),
                              WireReader::LoadFloat(at + 28), WireReader::LoadFloat(at + 32));
        offset += ByteLength;
    } else {
        Rotation = Quaternion::identity();
        offset += 20;
    }
}

// `offset` is a copy here, so the advance is lost to the caller.
TransformData TransformData::Deserialize(std::span<const std::uint8_t> data, std::size_t offset) {
    return DeserializeAdvance(data, offset);
}

// The caller must provide 36 writable bytes at `at`; nothing here checks it.
void TransformData::EncodeTo(std::uint8_t* at) const {
    WireWriter::StoreInt64(at, ServerTime);
    WireWriter::StoreFloat(at + 8, Position.X);
    WireWriter::StoreFloat(at + 12, Position.Y);
    WireWriter::StoreFloat(at + 16, Position.Z);
    WireWriter::StoreFloat(at + 20, Rotation.X);
    WireWriter::StoreFloat(at + 24, Rotation.Y);
    WireWriter::StoreFloat(at + 28, Rotation.Z);
    WireWriter::StoreFloat(at + 32, Rotation.W);
}

void TransformData::AppendPayload(std::vector<std::uint8_t>& out) {
    Encode();
    const std::size_t start = out.size();
    // The destination pointer is taken after the resize, since growing the vector can move its
    // storage.
    out.resize(start + ByteLength);
    std::memcpy(out.data() + start, Data.data(), ByteLength);
}

std::int32_t TransformData::GetHashCode() const {
    // ServerTime is left out, as it is in operator==.
    const auto hash = (static_cast<std::uint32_t>(Position.GetHashCode()) * 397u) ^
                      static_cast<std::uint32_t>(Rotation.GetHashCode());
    return static_cast<std::int32_t>(hash);
}

std::string TransformData::ToString() const {
    return "Position:" + Position.ToString() + ", Rotation:" + Rotation.ToString();
}

bool operator==(const TransformData& a, const TransformData& b) {
    return a.Position == b.Position && a.Rotation == b.Rotation;
}

}  // namespace TorvenNet::Data::DataTypes
