#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Response {

// An error text from the server, which the client only logs: the whole payload is the UTF-8 text, with no
// length prefix.
struct ErrorMessage final : IConvertable {
    std::string Message;

    ErrorMessage() = default;
    explicit ErrorMessage(std::string message) : Message(std::move(message)) {}

    static ErrorMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::ErrorMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    std::size_t PayloadSizeHint() const override { return Message.size(); }
};

}  // namespace TorvenNet::Data::Message::Response
