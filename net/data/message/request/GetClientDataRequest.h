/*
 * Carries one connection id as a request to the server and turns it into payload bytes and back. A
 * default-built request holds id 0.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/IConvertable.h"

namespace TorvenNet::Data::Message::Request {

// Asks the server for a player's complete record: the player's connection id.
struct GetClientDataRequest final : IConvertable {
    std::int32_t ConnectionId = 0;

    GetClientDataRequest() = default;
    explicit GetClientDataRequest(std::int32_t connectionId) : ConnectionId(connectionId) {}

    static GetClientDataRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::GetClientDataRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
    // One 32-bit id takes 4 bytes; a field added to the payload changes this figure too.
    std::size_t PayloadSizeHint() const override { return 4; }
};

}  // namespace TorvenNet::Data::Message::Request
