/*
 * Walks the seed's stores in order and builds one listing per product id, the first price met for
 * an id winning over later ones.
 */
#include "content/StorePriceTable.h"

#include <set>

namespace content {

std::vector<platform::store::ProductListing> StorePriceTable(const platform::backend::service::SeedContent& seed) {
    using platform::store::Decimal;
    std::vector<platform::store::ProductListing> table;
    std::set<std::string> listed;
    auto add = [&](const std::string& id, std::int64_t hundredths, const std::string& title) {
        // insert() tells whether the id is new: one met at 499 and again at 399 stays at 4.99
        // euros.
        if (id.empty() || !listed.insert(id).second) return;
        table.push_back({id, Decimal::FromHundredths(hundredths), "EUR", title.empty() ? id : title});
    };
    for (const auto& store : seed.stores) {
        for (const auto& entry : store.items) {
            if (entry.prices.empty() || entry.prices.front().code != "RM") continue;
            const auto* item = seed.FindItem(entry.itemId);
            // An entry without a catalogue item is still listed; its empty title makes add() show
            // the id instead.
            const std::string title = item ? item->displayName : std::string();
            add(entry.itemId, entry.prices.front().amount, title);
            if (item && item->customData.is_object()) {
                const auto product = item->customData.find("DefaultProduct");
                if (product != item->customData.end() && product->is_string())
                    add(product->get<std::string>(), entry.prices.front().amount, title);
            }
        }
    }
    return table;
}

}  // namespace content
