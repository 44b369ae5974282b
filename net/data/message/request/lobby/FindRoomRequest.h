/*
 * Wraps one search text as a request and converts it to and from payload bytes.
 */
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ByteString.h"

namespace TorvenNet::Data::Message::Request::Lobby {

// Asks for the rooms that match a search text.
struct FindRoomRequest final : IConvertable {
    DataTypes::ByteString Search;

    FindRoomRequest() = default;
    // Takes the text by value and moves it in, so a temporary, such as the one Deserialize passes,
    // is not copied again.
    explicit FindRoomRequest(DataTypes::ByteString search) : Search(std::move(search)) {}

    static FindRoomRequest Deserialize(std::span<const std::uint8_t> payload);

    MessageType Type() const override { return MessageType::FindRoomRequest; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

}  // namespace TorvenNet::Data::Message::Request::Lobby
