#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>

#include "net/data/types/ClientData.h"

namespace TorvenNet_::Helper {

// Wire player records are the same player when their connection ids match; a room's client list drops its
// duplicates by it. Usable as the hash and the equality of an unordered set of records.
struct ClientDataConnectionIdEqualityComparer {
    using Record = std::shared_ptr<TorvenNet::Data::DataTypes::ClientData>;

    bool operator()(const Record& x, const Record& y) const {
        if (x == y) return true;
        if (!x || !y) return false;
        return typeid(*x) == typeid(*y) && x->ConnectionId == y->ConnectionId;
    }
    std::size_t operator()(const Record& record) const {
        return record ? std::hash<std::int32_t>{}(record->ConnectionId) : 0;
    }
};

}  // namespace TorvenNet_::Helper
