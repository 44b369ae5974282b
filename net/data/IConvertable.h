#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/data/MessageType.h"

namespace TorvenNet::Data {

// A message or record that can stand alone in a frame: its type byte and its payload.
//
// Writing appends to a buffer, so the converter builds a whole frame (type byte and payload) in one
// allocation; Serialize() is the payload alone. Writing is not const: several records keep their last
// encoding, as the protocol's readers and writers expect.
class IConvertable {
public:
    virtual ~IConvertable() = default;

    virtual MessageType Type() const = 0;

    // The payload bytes; empty for a message without payload. Fails (std::invalid_argument) when a part the
    // payload needs is missing, such as a record left null.
    std::vector<std::uint8_t> Serialize() {
        std::vector<std::uint8_t> payload;
        payload.reserve(PayloadSizeHint());
        AppendPayload(payload);
        return payload;
    }

    // Appends the payload to `out`.
    virtual void AppendPayload(std::vector<std::uint8_t>& out) = 0;
    // The payload's size when it is cheap to know, else a guess (0 is fine); only used to reserve.
    virtual std::size_t PayloadSizeHint() const { return 0; }

protected:
    IConvertable() = default;
    IConvertable(const IConvertable&) = default;
    IConvertable& operator=(const IConvertable&) = default;
};

}  // namespace TorvenNet::Data
