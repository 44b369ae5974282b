/*
 * Writes 32-bit length fields, either from a size known up front or by reserving four bytes and
 * patching them once the entry behind them is complete.
 */
#include "net/data/WireWriter.h"

#include <limits>
#include <stdexcept>

namespace TorvenNet::Data {

void WireWriter::WriteLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("too long for a 32-bit length");
    WriteInt32(static_cast<std::int32_t>(size));
}

std::size_t WireWriter::BeginLengthPrefix() {
    const std::size_t at = out_.size();
    WriteInt32(0);
    return at;
}

void WireWriter::EndLengthPrefix(std::size_t prefixAt) {
    // The 4 is the prefix itself, so a prefix at 10 in a 30-byte buffer records 16.
    const std::size_t length = out_.size() - prefixAt - 4;
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("too long for a 32-bit length");
    const auto value = static_cast<std::uint32_t>(length);
    for (std::size_t i = 0; i < 4; ++i) out_[prefixAt + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace TorvenNet::Data
