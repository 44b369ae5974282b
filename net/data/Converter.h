#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "net/data/DecodeError.h"
#include "net/data/IConvertable.h"

namespace TorvenNet::Data {

// What one received frame turned into.
struct DecodedFrame {
    // The frame's first byte: set for every frame of at least one byte, also when it names no message type,
    // has no reader or carries a bad payload.
    std::optional<std::uint8_t> Type;
    // The decoded message (a record, a message, or a copy of a value message); null when the type has no
    // reader or the frame could not be read.
    std::shared_ptr<IConvertable> Message;
    // Set when the frame could not be read: an empty frame, or a payload that breaks its type's layout.
    std::optional<DecodeError> Error;

    bool Ok() const { return !Error.has_value(); }
};

// Frames and unframes messages. A frame is one transport message: the type byte, then the payload to the
// end, with no length, version or checksum of its own.
class Converter {
public:
    // The frame of a message: its type byte, then its payload. Fails (std::invalid_argument) when the
    // message lacks a part it needs, such as a record left null.
    static std::vector<std::uint8_t> ConvertToMessage(IConvertable& message);

    // Reads a frame from a peer. Never throws on malformed input: an empty frame or a payload that cannot be
    // read gives an Error and no message. Types without a reader (PhysicsMessage 14,
    // GetPlayFabAndDisplayName 16, PlayFabAndDisplayNameResponse 17, SpawnMeRequest 52 and every byte that
    // is not a member) give the type and no message, without an error: what that means is the caller's
    // business.
    static DecodedFrame ConvertToObject(std::span<const std::uint8_t> frame);
};

}  // namespace TorvenNet::Data
