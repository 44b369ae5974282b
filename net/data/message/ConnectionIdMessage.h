#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ClientData.h"

namespace TorvenNet::Data::Message {

// The server's first message on a new connection: the player's record with its connection id, preceded by
// the record's own 32-bit length.
struct ConnectionIdMessage final : IConvertable {
    std::shared_ptr<DataTypes::ClientData> ClientData;

    ConnectionIdMessage() = default;
    explicit ConnectionIdMessage(std::shared_ptr<DataTypes::ClientData> data) : ClientData(std::move(data)) {}

    // The record is read from its own length's worth of bytes; a length beyond the payload fails.
    static ConnectionIdMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::ConnectionIdMessage; }
    // Fails (std::invalid_argument) without a record.
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message
