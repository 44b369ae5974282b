/*
 * Describes an entry of the equip list's ledList: the id of the owned item plus a colour, which
 * the equip cart keeps beside its reference to the owned record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Owned LED lights to fit.
struct CustomizeInventoryLedData {
    Text ItemInstanceId;
    Text ColorHexCode;  // RRGGBB

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &CustomizeInventoryLedData::ItemInstanceId),
                          JsonKey("ColorHexCode", &CustomizeInventoryLedData::ColorHexCode));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryLedData);

}  // namespace MAVO3::Server::Domain::Models
