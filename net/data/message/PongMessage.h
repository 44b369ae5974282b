#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message {

// The answer to a ping; its payload is empty.
struct PongMessage final : IConvertable {
    static PongMessage GetInstance() { return {}; }

    // Whatever payload arrives is ignored.
    static PongMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::PongMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message
