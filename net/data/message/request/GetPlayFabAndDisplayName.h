#pragma once

#include <cstdint>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request {

// The server asks who the player is; its payload is empty. The frame decoder has no reader for it: a
// received one yields the type byte and no message.
struct GetPlayFabAndDisplayName final : IConvertable {
    MessageType Type() const override { return MessageType::GetPlayFabAndDisplayName; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Request
