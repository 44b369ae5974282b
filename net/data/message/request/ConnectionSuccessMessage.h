#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ByteString.h"

namespace TorvenNet::Data::Message::Request {

// The client's answer to its connection id: who the player is, backend id then display name.
struct ConnectionSuccessMessage final : IConvertable {
    DataTypes::ByteString PlayFabId;
    DataTypes::ByteString DisplayName;

    ConnectionSuccessMessage() = default;
    ConnectionSuccessMessage(std::string_view playFabId, std::string_view displayName);
    ConnectionSuccessMessage(DataTypes::ByteString playFabId, DataTypes::ByteString displayName);

    static ConnectionSuccessMessage Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::ConnectionSuccessMessage; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Request
