#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::DataTypes {

// The protocol's text: a 32-bit UTF-8 byte count n, then the n bytes (no terminator, no byte-order mark);
// n = 0 is the empty text. Immutable once built.
//
// Built from a text, a blank one (empty or white space only) becomes "" and travels as 00 00 00 00. Read
// from bytes, the text is kept as it came, blanks included; bytes that are not valid UTF-8 read as U+FFFD,
// while Data keeps the bytes received.
struct ByteString final : IConvertable {
    ByteString();
    explicit ByteString(std::string_view value);

    // Reads a text at `offset` and leaves `offset` after it.
    static ByteString DeserializeAdvance(std::span<const std::uint8_t> data, std::size_t& offset);
    // Reads a text at `offset`; callers step over it by its ByteLength().
    static ByteString Deserialize(std::span<const std::uint8_t> data, std::size_t offset);

    const std::string& Value() const { return value_; }
    // The encoded form, length prefix included.
    const std::vector<std::uint8_t>& Data() const { return data_; }
    // The length of Data(): the UTF-8 byte count plus 4.
    std::int32_t ByteLength() const { return static_cast<std::int32_t>(data_.size()); }

    bool IsNullOrEmpty() const;
    std::int32_t GetHashCode() const;
    const std::string& ToString() const { return value_; }

    MessageType Type() const override { return MessageType::ByteString; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override { return data_.size(); }

private:
    ByteString(std::string value, std::vector<std::uint8_t> data) : value_(std::move(value)), data_(std::move(data)) {}

    std::string value_;
    std::vector<std::uint8_t> data_;
};

}  // namespace TorvenNet::Data::DataTypes
