/*
 * Carries one status text and converts it to and from payload bytes. The text is held in its wire
 * type, ByteString, rather than as a std::string.
 */
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ByteString.h"

namespace TorvenNet::Data::Message::Response {

// A status text from the server, which the client only logs.
struct SuccessMessage final : IConvertable {
    DataTypes::ByteString Message;

    SuccessMessage() = default;
    // Moves the by-value argument in, sparing a second copy of the text.
    explicit SuccessMessage(DataTypes::ByteString message) : Message(std::move(message)) {}

    static SuccessMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::SuccessMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Response
