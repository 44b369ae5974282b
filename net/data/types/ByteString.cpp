/*
 * Keeps a text in two forms side by side, the decoded string and its length-prefixed encoding, so
 * that writing is a plain copy. Building from a text produces the encoding, while reading from
 * bytes keeps the received encoding and decodes the string from it.
 */
#include "net/data/types/ByteString.h"

#include <functional>

#include "net/data/Utf8Text.h"
#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::DataTypes {

// Four zero bytes are the encoded length 0, so even an empty text has a complete encoding.
ByteString::ByteString() : data_(4, 0) {}

ByteString::ByteString(std::string_view value) {
    if (Utf8Text::IsBlank(value)) {
        data_.assign(4, 0);
        return;
    }
    value_.assign(value);
    data_.reserve(4 + value.size());
    WireWriter writer(data_);
    writer.WriteLength(value.size());
    writer.WriteBytes({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

ByteString ByteString::DeserializeAdvance(std::span<const std::uint8_t> data, std::size_t& offset) {
    WireReader reader(data, offset);
    const std::span<const std::uint8_t> bytes = reader.ReadLengthPrefixed("text");
    const std::size_t start = offset;
    // Moved before the empty check, so an empty text still steps over its 4-byte prefix. A 3-byte
    // text at offset 10 leaves 17 here, and the encoding kept is the 7 bytes from 10.
    offset = reader.Offset();
    if (bytes.empty()) return ByteString();
    // Data is the prefix and the bytes as they came.
    const auto encoded = data.subspan(start, offset - start);
    return ByteString(Utf8Text::Decode(bytes), std::vector<std::uint8_t>(encoded.begin(), encoded.end()));
}

ByteString ByteString::Deserialize(std::span<const std::uint8_t> data, std::size_t offset) {
    return DeserializeAdvance(data, offset);
}

// Blank rather than empty is tested, because a text read from the wire can hold only white space.
bool ByteString::IsNullOrEmpty() const { return Utf8Text::IsBlank(value_); }

std::int32_t ByteString::GetHashCode() const {
    return static_cast<std::int32_t>(std::hash<std::string>{}(value_));
}

void ByteString::AppendPayload(std::vector<std::uint8_t>& out) { out.insert(out.end(), data_.begin(), data_.end()); }

}  // namespace TorvenNet::Data::DataTypes
