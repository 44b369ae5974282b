/*
 * Describes an entry of the equip list's paintList by item id and finish. The equip cart's paint
 * entry also holds a colour, which has no key here.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// An owned paint to fit.
struct CustomizeInventoryPaintData {
    Text ItemInstanceId;
    bool IsMetallic = false;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &CustomizeInventoryPaintData::ItemInstanceId),
                          JsonKey("IsMetallic", &CustomizeInventoryPaintData::IsMetallic));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryPaintData);

}  // namespace MAVO3::Server::Domain::Models
