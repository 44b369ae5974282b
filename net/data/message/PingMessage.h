#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message {

// A ping; its payload is empty. The server answers with a pong, and the client answers the server's pings.
struct PingMessage final : IConvertable {
    static PingMessage GetInstance() { return {}; }

    // Whatever payload arrives is ignored.
    static PingMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::PingMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message
