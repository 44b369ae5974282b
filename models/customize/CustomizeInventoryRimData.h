/*
 * Describes an entry of the equip list's rimFrontLineList: the id of the owned item plus a colour,
 * which the equip cart keeps beside its reference to the owned record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Owned rims and front line to fit.
struct CustomizeInventoryRimData {
    Text ItemInstanceId;
    Text ColorHexCode;  // RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &CustomizeInventoryRimData::ItemInstanceId),
                          JsonKey("ColorHexCode", &CustomizeInventoryRimData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryRimData);

}  // namespace MAVO3::Server::Domain::Models
