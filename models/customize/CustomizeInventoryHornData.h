/*
 * Describes an entry of the equip list's hornList as a single item id, with the JSON key that id
 * travels under.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Owned horn to fit.
struct CustomizeInventoryHornData {
    Text ItemInstanceId;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &CustomizeInventoryHornData::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryHornData);

}  // namespace MAVO3::Server::Domain::Models
