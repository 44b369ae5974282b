#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ByteString.h"

namespace TorvenNet::Data::Message::Response {

// The client's answer to the server's name request: backend id then display name. The frame decoder has
// no reader for it (the client never receives one); the server reads it with Deserialize.
struct PlayFabAndDisplayNameResponse final : IConvertable {
    DataTypes::ByteString PlayFabId;
    DataTypes::ByteString DisplayName;

    PlayFabAndDisplayNameResponse() = default;
    PlayFabAndDisplayNameResponse(DataTypes::ByteString playFabId, DataTypes::ByteString displayName)
        : PlayFabId(std::move(playFabId)), DisplayName(std::move(displayName)) {}

    static PlayFabAndDisplayNameResponse Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::PlayFabAndDisplayNameResponse; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Response
