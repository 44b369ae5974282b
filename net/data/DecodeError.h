#pragma once

#include <stdexcept>
#include <string>

namespace TorvenNet::Data {

// Why a frame from a peer could not be read.
enum class DecodeErrorKind {
    EmptyFrame,         // no type byte
    Truncated,          // a read past the end of the payload (or of the record it belongs to)
    NegativeLength,     // a text or entry length below 0
    NegativeCount,      // a list count below 0
    CountTooLarge,      // a list count whose entries cannot fit in the bytes left
    ListTooLong,        // a player list over the 32 players a room can hold ("count")
    UnexpectedPayload,  // a payload where the message must have none
};

// The error value a failed frame turns into.
struct DecodeError {
    DecodeErrorKind Kind = DecodeErrorKind::Truncated;
    std::string Message;
};

// Raised by the readers of records and messages on malformed input. The converter turns it into a
// DecodeError; code that calls a reader directly catches it the same way.
class WireFormatError : public std::runtime_error {
public:
    WireFormatError(DecodeErrorKind kind, const std::string& message);

    DecodeErrorKind Kind() const { return kind_; }
    DecodeError ToError() const { return {kind_, what()}; }

private:
    DecodeErrorKind kind_;
};

}  // namespace TorvenNet::Data
