#pragma once

#include <utility>

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Base of every catalogue item kind and of the owned-item base InventoryItem.
struct Item {
    Item() = default;
    explicit Item(Text itemId) : ItemId(std::move(itemId)) {}

    Text ItemId = "";  // the backend catalogue item id

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &Item::ItemId));
    }
};
MODELS_JSON_RECORD(Item);

}  // namespace MAVO3::Server::Domain::Models
