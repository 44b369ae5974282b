#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace TorvenNet::Data {

// Reads the protocol's primitives from bytes a peer sent. Every read is checked against the end of the
// bytes it was given: a read past it, a negative length or count, or a count whose entries cannot fit in
// what is left raises WireFormatError and reads nothing.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> data, std::size_t offset = 0) : data_(data), offset_(offset) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return offset_ < data_.size() ? data_.size() - offset_ : 0; }
    bool AtEnd() const { return Remaining() == 0; }

    std::uint8_t ReadByte() {
        Require(1);
        return data_[offset_++];
    }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>()); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>()); }
    float ReadFloat() { return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>()); }
    // Byte form: any byte but 0 is true.
    bool ReadBoolByte() { return ReadByte() != 0; }
    // Integer form: only the integer 1 is true.
    bool ReadBoolInt() { return ReadInt32() == 1; }

    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        Require(count);
        const auto bytes = data_.subspan(offset_, count);
        offset_ += count;
        return bytes;
    }
    // The rest of the bytes.
    std::span<const std::uint8_t> ReadToEnd() { return ReadBytes(Remaining()); }

    // A 32-bit length followed by that many bytes (a text, a list entry). `what` names it in the error.
    std::span<const std::uint8_t> ReadLengthPrefixed(const char* what);
    // A 32-bit count of entries that take at least `minEntrySize` bytes each. Checked before anyone sizes
    // anything by it.
    std::int32_t ReadCount(std::size_t minEntrySize, const char* what) {
        const std::int32_t count = ReadInt32();
        CheckCount(count, minEntrySize, what);
        return count;
    }
    // The same checks for a count already read.
    void CheckCount(std::int32_t count, std::size_t minEntrySize, const char* what) const;

    // Loads from bytes the caller has checked are there, for fixed-size records read in one piece.
    static std::int64_t LoadInt64(const std::uint8_t* at) { return static_cast<std::int64_t>(Load<std::uint64_t>(at)); }
    static float LoadFloat(const std::uint8_t* at) { return std::bit_cast<float>(Load<std::uint32_t>(at)); }

private:
    void Require(std::size_t count) const {
        if (count > Remaining()) [[unlikely]]
            ThrowTruncated(count);
    }
    [[noreturn]] void ThrowTruncated(std::size_t count) const;

    template <class U>
    static U Load(const std::uint8_t* at) {
        U value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, at, sizeof(U));
        } else {
            for (std::size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(at[i]) << (8 * i);
        }
        return value;
    }

    template <class U>
    U ReadLittleEndian() {
        Require(sizeof(U));
        const U value = Load<U>(data_.data() + offset_);
        offset_ += sizeof(U);
        return value;
    }

    std::span<const std::uint8_t> data_;
    std::size_t offset_;
};

}  // namespace TorvenNet::Data
