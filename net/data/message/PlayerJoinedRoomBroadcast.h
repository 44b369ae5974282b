/*
 * Carries one player record behind a shared pointer; decoding allocates a new record, while
 * encoding needs the pointer to be set.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ClientData.h"

namespace TorvenNet::Data::Message {

// A player joined the room: their record.
struct PlayerJoinedRoomBroadcast final : IConvertable {
    // Null after default construction. Copying the message copies the pointer, so a change to the
    // record shows in each copy.
    std::shared_ptr<DataTypes::ClientData> ClientData;

    PlayerJoinedRoomBroadcast() = default;
    explicit PlayerJoinedRoomBroadcast(std::shared_ptr<DataTypes::ClientData> clientData)
        : ClientData(std::move(clientData)) {}

    static PlayerJoinedRoomBroadcast Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::PlayerJoinedRoomBroadcast; }
    // Fails (std::invalid_argument) without a record.
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message
