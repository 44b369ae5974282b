#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The player's three balances, filled from a map of currency key ("CM", "DM", "TC") to amount.
struct InventoryVirtualCurrency {
    InventoryVirtualCurrency() = default;
    InventoryVirtualCurrency(int cashCount, int diamondCount, int truckCoinCount)
        : CashCount(cashCount), DiamondCount(diamondCount), TruckCoinCount(truckCoinCount) {}

    // Field by field. A sum beyond the 32-bit range stays at the limit: wrapping round would turn a large
    // balance negative.
    InventoryVirtualCurrency operator+(const InventoryVirtualCurrency& other) const;

    int CashCount = 0;
    int DiamondCount = 0;
    int TruckCoinCount = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("CashCount", &InventoryVirtualCurrency::CashCount),
                          JsonKey("DiamondCount", &InventoryVirtualCurrency::DiamondCount),
                          JsonKey("TruckCoinCount", &InventoryVirtualCurrency::TruckCoinCount));
    }
};
MODELS_JSON_RECORD(InventoryVirtualCurrency);

}  // namespace MAVO3::Server::Domain::Models
