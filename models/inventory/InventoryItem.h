#pragma once

#include <utility>

#include "models/Nullable.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Base of every owned item: one copy of a catalogue item in the player's inventory.
struct InventoryItem : Item {
    InventoryItem() = default;
    InventoryItem(Text itemId, Text itemInstanceId)
        : Item(std::move(itemId)), ItemInstanceId(std::move(itemInstanceId)) {}

    Text ItemInstanceId = "";  // every operation on an owned item names it

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(), JsonKey("ItemInstanceId", &InventoryItem::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(InventoryItem);

}  // namespace MAVO3::Server::Domain::Models
