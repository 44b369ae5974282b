/*
 * Describes one prize by its kind and an item id.
 */
#pragma once

#include "models/Nullable.h"
#include "models/content/VIPPrizeType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A VIP prize other than currency.
struct VIPPrize {
    // Starts at Character, a real prize kind, so the kind alone cannot show that it was never set.
    Models::VIPPrizeType VIPPrizeType = Models::VIPPrizeType::Character;
    Text ItemId;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("VIPPrizeType", &VIPPrize::VIPPrizeType), JsonKey("ItemId", &VIPPrize::ItemId));
    }
};
MODELS_JSON_RECORD(VIPPrize);

}  // namespace MAVO3::Server::Domain::Models
