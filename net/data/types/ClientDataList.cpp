/*
 * Holds player records by shared pointer and converts the list to and from a count followed by
 * length-prefixed records. Both public ways of reading go through Read and differ only in whether
 * MaxCount applies. Lookups by connection id skip null entries, whereas writing refuses them.
 * Reading does not merge duplicates, so two entries with one connection id both stay, and id
 * lookups find the earlier one.
 */
#include "net/data/types/ClientDataList.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "net/data/DecodeError.h"
#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"

namespace TorvenNet::Data::DataTypes {

ClientDataList::ClientDataList(std::vector<std::shared_ptr<ClientData>> clientDatas)
    : ClientDatas(std::move(clientDatas)) {}

ClientDataList::ClientDataList(std::span<const std::uint8_t> data, std::size_t offset)
    : ClientDataList(Read(data, offset, true)) {}

ClientDataList ClientDataList::Deserialize(std::span<const std::uint8_t> data, std::size_t offset) {
    return Read(data, offset, false);
}

ClientDataList ClientDataList::Read(std::span<const std::uint8_t> data, std::size_t offset, bool limited) {
    WireReader reader(data, offset);
    const std::int32_t count = reader.ReadInt32();
    if (limited && count > MaxCount)
        throw WireFormatError(DecodeErrorKind::ListTooLong,
                              "count: " + std::to_string(count) + " players, at most " + std::to_string(MaxCount));
    // An entry takes at least 25 bytes, a 4-byte length and a 21-byte record. The check has to
    // precede reserve, which sizes an allocation from the received count.
    reader.CheckCount(count, 4 + ClientData::MinSize, "count");

    ClientDataList list;
    list.ClientDatas.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // A record is read from its own bytes only: it cannot run into the next entry.
        const std::span<const std::uint8_t> entry = reader.ReadLengthPrefixed("player record");
        // Offset 0 is relative to the entry's own span, not to the whole list.
        list.ClientDatas.push_back(std::make_shared<ClientData>(ClientData::Deserialize(entry, 0)));
    }
    return list;
}

bool ClientDataList::Add(std::shared_ptr<ClientData> data) {
    // Pointers are compared, so a separate record with the same connection id is still appended.
    if (Contains(data)) return false;
    ClientDatas.push_back(std::move(data));
    return true;
}

bool ClientDataList::Contains(const std::shared_ptr<ClientData>& data) const {
    return std::find(ClientDatas.begin(), ClientDatas.end(), data) != ClientDatas.end();
}

bool ClientDataList::Contains(std::int32_t connectionId) const {
    std::shared_ptr<ClientData> found;
    return Contains(connectionId, found);
}

bool ClientDataList::Contains(std::int32_t connectionId, std::shared_ptr<ClientData>& data) const {
    for (const auto& entry : ClientDatas) {
        if (entry && entry->ConnectionId == connectionId) {
            data = entry;
            return true;
        }
    }
    // Clears whatever the caller passed in, so a failed search cannot leave an earlier record
    // there.
    data = nullptr;
    return false;
}

bool ClientDataList::Remove(std::int32_t connectionId) {
    const auto found = std::find_if(ClientDatas.begin(), ClientDatas.end(), [connectionId](const auto& entry) {
        return entry && entry->ConnectionId == connectionId;
    });
    if (found == ClientDatas.end()) return false;
    // Drops only this list's reference and keeps the order of the rest; a record held elsewhere
    // lives on.
    ClientDatas.erase(found);
    return true;
}

std::shared_ptr<ClientData> ClientDataList::FirstOrDefault() const {
    // Null can also mean that the first entry itself is null.
    return ClientDatas.empty() ? nullptr : ClientDatas.front();
}

std::vector<std::uint8_t> ClientDataList::Serialize() const {
    std::vector<std::uint8_t> out;
    AppendTo(out);
    return out;
}

void ClientDataList::AppendTo(std::vector<std::uint8_t>& out) const {
    WireWriter writer(out);
    writer.WriteLength(ClientDatas.size());
    for (const auto& entry : ClientDatas) {
        // Entries are checked as they are reached, so the count and the earlier records are
        // already in `out` when this throws.
        if (!entry) throw std::invalid_argument("ClientDataList: a player record is null");
        // The length is not known until the record is written, so its place is opened first and
        // completed by EndLengthPrefix.
        const std::size_t prefix = writer.BeginLengthPrefix();
        entry->AppendPayload(out);
        writer.EndLengthPrefix(prefix);
    }
}

}  // namespace TorvenNet::Data::DataTypes
