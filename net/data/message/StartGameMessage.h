#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message {

// The server's start-of-game signal; its payload is empty.
struct StartGameMessage final : IConvertable {
    // Whatever payload arrives is ignored.
    static StartGameMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::StartGameMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message
