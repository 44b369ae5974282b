/*
 * Models an owned character as a plain inventory item, with no display name or data record of its
 * own.
 */
#pragma once

#include <utility>

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// An owned item of the backend item class "Character".
struct InventoryCharacter : InventoryItem {
    InventoryCharacter() = default;
    InventoryCharacter(Text itemId, Text itemInstanceId)
        : InventoryItem(std::move(itemId), std::move(itemInstanceId)) {}

    static constexpr auto JsonFields() {
        // The schema lists just the base, so a field added here needs its own key.
        return JsonSchema(JsonBase<InventoryItem>());
    }
};
MODELS_JSON_RECORD(InventoryCharacter);

}  // namespace MAVO3::Server::Domain::Models
