#pragma once

#include <cstdint>

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// Turns a store item's price table into its one sale price; shared by the three kinds of store entry.
class EconomyPriceRule {
public:
    // Only the table's first entry, in the order its keys arrived from the backend, is looked at. Its key must
    // be exactly "CM", "DM", "TC" or "RM" (letter case included); then the price is that code and amount.
    // Anything else, an empty table or an absent one gives no price (absent), even when a later entry
    // carries a known code.
    static Shared<JovCurrency> SalePrice(const Map<std::uint32_t>& priceTable);
};

}  // namespace MAVO3::Server::Domain::Models
