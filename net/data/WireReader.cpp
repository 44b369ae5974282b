/*
 * Holds the error paths and the checks on lengths and counts that a peer sent. Negative values are
 * refused first, because the cast to std::size_t would turn them into huge ones.
 */
#include "net/data/WireReader.h"

#include <string>

#include "net/data/DecodeError.h"

namespace TorvenNet::Data {

void WireReader::ThrowTruncated(std::size_t count) const {
    throw WireFormatError(DecodeErrorKind::Truncated, "read of " + std::to_string(count) + " bytes at offset " +
                                                          std::to_string(offset_) + " passes the end (" +
                                                          std::to_string(data_.size()) + " bytes)");
}

std::span<const std::uint8_t> WireReader::ReadLengthPrefixed(const char* what) {
    const std::int32_t length = ReadInt32();
    if (length < 0)
        throw WireFormatError(DecodeErrorKind::NegativeLength,
                              std::string(what) + ": negative length " + std::to_string(length));
    // Remaining() no longer includes the four length bytes. ReadBytes would refuse this too, but
    // without naming the field.
    if (static_cast<std::size_t>(length) > Remaining())
        throw WireFormatError(DecodeErrorKind::Truncated, std::string(what) + ": length " + std::to_string(length) +
                                                              " but only " + std::to_string(Remaining()) +
                                                              " bytes left");
    return ReadBytes(static_cast<std::size_t>(length));
}

void WireReader::CheckCount(std::int32_t count, std::size_t minEntrySize, const char* what) const {
    if (count < 0)
        throw WireFormatError(DecodeErrorKind::NegativeCount,
                              std::string(what) + ": negative count " + std::to_string(count));
    // Three entries of at least 4 bytes need 12, so with 10 left the count is refused before a
    // caller reserves memory for it. A count of 0 passes even at the end of the data.
    if (static_cast<std::size_t>(count) * minEntrySize > Remaining())
        throw WireFormatError(DecodeErrorKind::CountTooLarge, std::string(what) + ": " + std::to_string(count) +
                                                                  " entries cannot fit in " +
                                                                  std::to_string(Remaining()) + " bytes");
}

}  // namespace TorvenNet::Data
