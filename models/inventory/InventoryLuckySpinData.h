#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned lucky-wheel spin ticket.
struct InventoryLuckySpinData {
    InventoryLuckySpinData() = default;
    // Reads the record from an item's custom-data table (see CustomDataReader).
    explicit InventoryLuckySpinData(const Map<Text>& customData);

    int RemainingUsage = 0;  // spins left on the ticket

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("RemainingUsage", &InventoryLuckySpinData::RemainingUsage));
    }
};
MODELS_JSON_RECORD(InventoryLuckySpinData);

}  // namespace MAVO3::Server::Domain::Models
