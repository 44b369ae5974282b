#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ClientDataList.h"

namespace TorvenNet::Data::Message {

// The connected players with their room ids: a player list of at most 32 records.
struct ConnectedClientsBroadcast final : IConvertable {
    DataTypes::ClientDataList ClientDataList;

    ConnectedClientsBroadcast() = default;
    explicit ConnectedClientsBroadcast(DataTypes::ClientDataList clientDataList)
        : ClientDataList(std::move(clientDataList)) {}

    // More than 32 records fail with ListTooLong ("count").
    static ConnectedClientsBroadcast Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::ConnectedClientsBroadcast; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message
