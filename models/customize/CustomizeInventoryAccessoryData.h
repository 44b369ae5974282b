#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Owned accessory to fit.
struct CustomizeInventoryAccessoryData {
    // The id is the record's whole content; which of the six accessory slots it fills depends on
    // the equip list's field that holds it.
    Text ItemInstanceId;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &CustomizeInventoryAccessoryData::ItemInstanceId));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryAccessoryData);

}  // namespace MAVO3::Server::Domain::Models
