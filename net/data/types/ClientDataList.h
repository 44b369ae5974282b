#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "net/data/types/ClientData.h"

namespace TorvenNet::Data::DataTypes {

// An ordered list of player records, shared by reference: the same record can sit in several lists and
// Add and Contains(record) go by identity. Encoded as a 32-bit count, then per record its 32-bit length
// and its encoding.
struct ClientDataList {
    // A room holds at most this many players; the reader with the limit refuses longer lists.
    static constexpr std::int32_t MaxCount = 32;

    std::vector<std::shared_ptr<ClientData>> ClientDatas;

    ClientDataList() = default;
    // Takes the given records as they are.
    explicit ClientDataList(std::vector<std::shared_ptr<ClientData>> clientDatas);
    // Reads a list at `offset`; more than MaxCount records fail with ListTooLong ("count").
    ClientDataList(std::span<const std::uint8_t> data, std::size_t offset);
    // Reads a list at `offset` without the MaxCount limit.
    static ClientDataList Deserialize(std::span<const std::uint8_t> data, std::size_t offset);

    std::int32_t Count() const { return static_cast<std::int32_t>(ClientDatas.size()); }

    // Appends the record unless that same record is already in the list; true when appended.
    bool Add(std::shared_ptr<ClientData> data);
    // Whether that same record is in the list.
    bool Contains(const std::shared_ptr<ClientData>& data) const;
    bool Contains(std::int32_t connectionId) const;
    // The first record with that connection id, or null and false.
    bool Contains(std::int32_t connectionId, std::shared_ptr<ClientData>& data) const;
    // Removes the first record with that connection id; true when one was removed.
    bool Remove(std::int32_t connectionId);
    template <class Predicate>
    bool Any(Predicate predicate) const {
        return std::any_of(ClientDatas.begin(), ClientDatas.end(),
                           [&predicate](const std::shared_ptr<ClientData>& data) { return data && predicate(*data); });
    }
    // The first record, or null.
    std::shared_ptr<ClientData> FirstOrDefault() const;

    // Fails (std::invalid_argument) when an entry is null.
    std::vector<std::uint8_t> Serialize() const;
    void AppendTo(std::vector<std::uint8_t>& out) const;

private:
    static ClientDataList Read(std::span<const std::uint8_t> data, std::size_t offset, bool limited);
};

}  // namespace TorvenNet::Data::DataTypes
