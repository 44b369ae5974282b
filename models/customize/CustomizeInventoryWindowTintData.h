/*
 * Describes an entry of the equip list's windowTintList: the id of the owned item plus a colour,
 * which the equip cart keeps beside its reference to the owned record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Owned window tint to fit.
struct CustomizeInventoryWindowTintData {
    Text ItemInstanceId;
    Text ColorHexCode;  // RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &CustomizeInventoryWindowTintData::ItemInstanceId),
                          JsonKey("ColorHexCode", &CustomizeInventoryWindowTintData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryWindowTintData);

}  // namespace MAVO3::Server::Domain::Models
