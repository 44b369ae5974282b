/*
 * Derives a store entry's single price by matching the first key of its price table against four
 * known currency codes.
 */
#include "models/economy/EconomyPriceRule.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "models/economy/CurrencyCode.h"
#include "models/economy/JovCurrency.h"

namespace MAVO3::Server::Domain::Models {

Shared<JovCurrency> EconomyPriceRule::SalePrice(const Map<std::uint32_t>& priceTable) {
    // This check must come first, because an empty table has no first entry to read.
    if (!priceTable || priceTable->empty()) return nullptr;
    const auto& [key, amount] = *priceTable->begin();
    constexpr std::array<std::pair<std::string_view, CurrencyCode>, 4> codes{{
        {"CM", CurrencyCode::CM},
        {"DM", CurrencyCode::DM},
        {"TC", CurrencyCode::TC},
        {"RM", CurrencyCode::RM},
    }};
    // With {"RM": 499} the fourth pass matches and gives RM 499; a zero amount still gives a
    // price.
    for (const auto& [name, code] : codes) {
        if (key != name) continue;
        auto price = std::make_shared<JovCurrency>();
        price->CurrencyCode = code;
        price->Amount = amount;
        return price;
    }
    return nullptr;
}

}  // namespace MAVO3::Server::Domain::Models
