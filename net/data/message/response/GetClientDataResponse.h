/*
 * Delivers one player record through a shared pointer, so copies of the message refer to the same
 * record. Deserialize creates a fresh one for each call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ClientData.h"

namespace TorvenNet::Data::Message::Response {

// A player's complete record, the answer to GetClientDataRequest.
struct GetClientDataResponse final : IConvertable {
    // Null in a default-built response, which must be given a record before it is encoded.
    std::shared_ptr<DataTypes::ClientData> ClientData;

    GetClientDataResponse() = default;
    explicit GetClientDataResponse(std::shared_ptr<DataTypes::ClientData> data) : ClientData(std::move(data)) {}

    static GetClientDataResponse Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::GetClientDataResponse; }
    // Fails (std::invalid_argument) without a record.
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Response
