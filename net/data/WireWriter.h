#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace TorvenNet::Data {

// Appends the protocol's primitives to a byte buffer: little-endian numbers without padding, booleans in
// their byte form (1 byte) or integer form (4 bytes).
class WireWriter {
public:
    explicit WireWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void WriteByte(std::uint8_t value) { out_.push_back(value); }
    void WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value)); }
    void WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value)); }
    void WriteFloat(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value)); }
    void WriteBoolByte(bool value) { WriteByte(value ? 1 : 0); }
    void WriteBoolInt(bool value) { WriteInt32(value ? 1 : 0); }
    void WriteBytes(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

    // A 32-bit length or count; fails (std::length_error) for a size the protocol cannot carry.
    void WriteLength(std::size_t size);

    // For an entry preceded by its own length: reserve the prefix, write the entry, then fill the prefix in.
    std::size_t BeginLengthPrefix();
    void EndLengthPrefix(std::size_t prefixAt);

    std::size_t Size() const { return out_.size(); }

    // Stores into a buffer the caller has sized, for fixed-size records that are written in one piece.
    static void StoreInt32(std::uint8_t* at, std::int32_t value) { Store(at, static_cast<std::uint32_t>(value)); }
    static void StoreInt64(std::uint8_t* at, std::int64_t value) { Store(at, static_cast<std::uint64_t>(value)); }
    static void StoreFloat(std::uint8_t* at, float value) { Store(at, std::bit_cast<std::uint32_t>(value)); }

private:
    template <class U>
    static void Store(std::uint8_t* at, U value) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, sizeof(U));
        } else {
            for (std::size_t i = 0; i < sizeof(U); ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }

    template <class U>
    void WriteLittleEndian(U value) {
        unsigned char bytes[sizeof(U)];
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(bytes, &value, sizeof(U));
        } else {
            for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
        }
        out_.insert(out_.end(), bytes, bytes + sizeof(U));
    }

    std::vector<std::uint8_t>& out_;
};

}  // namespace TorvenNet::Data
