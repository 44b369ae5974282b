/*
 * Describes an entry of the equip list's barBullList as a single item id, with the JSON key that
 * id travels under.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Owned bull bar to fit.
struct CustomizeInventoryBarData {
    Text ItemInstanceId;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &CustomizeInventoryBarData::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryBarData);

}  // namespace MAVO3::Server::Domain::Models
