#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message {

// A text the server sends to everyone: a 32-bit UTF-8 byte count and the bytes. Unlike a ByteString there
// is no blank rule: a text of blanks travels as it is.
struct BroadcastMessage final : IConvertable {
    std::string Message;

    BroadcastMessage() = default;
    explicit BroadcastMessage(std::string message) : Message(std::move(message)) {}

    static BroadcastMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::MessageBroadcast; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message
