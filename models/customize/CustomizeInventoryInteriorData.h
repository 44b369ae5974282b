/*
 * Describes an entry of the equip list's interiorList: the id of the owned item plus a colour,
 * which the equip cart keeps beside its reference to the owned record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Owned interior to fit.
struct CustomizeInventoryInteriorData {
    Text ItemInstanceId;
    Text ColorHexCode;  // RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &CustomizeInventoryInteriorData::ItemInstanceId),
                          JsonKey("ColorHexCode", &CustomizeInventoryInteriorData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryInteriorData);

}  // namespace MAVO3::Server::Domain::Models
