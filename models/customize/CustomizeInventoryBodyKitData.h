/*
 * Describes an entry of the equip list's bodyKitList as a single item id, with the JSON key that
 * id travels under.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Owned body kit to fit.
struct CustomizeInventoryBodyKitData {
    Text ItemInstanceId;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &CustomizeInventoryBodyKitData::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryBodyKitData);

}  // namespace MAVO3::Server::Domain::Models
