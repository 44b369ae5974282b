#pragma once

#include <vector>

#include "platform/backend/service/seed/SeedContent.h"
#include "platform/store/StorePurchasing.h"

namespace content {

// What the platform store charges for each real-money product of the seed: the seed's "RM" amount, in
// hundredths, as euros, titled with the catalogue item's display name. Special offers that name another
// store product for themselves list that product at the offer's price too. So every product the game
// registers from the catalogue has a price and can be bought.
std::vector<platform::store::ProductListing> StorePriceTable(const platform::backend::service::SeedContent& seed);

}  // namespace content
