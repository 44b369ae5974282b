/*
 * Lists city types as plain enumeration values under one JSON key; the list itself can be absent,
 * but its entries cannot be null.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/world/CityType.h"

namespace MAVO3::Server::Domain::Models {

// Title data "AllCityData"; only loaded.
struct ContentAllCity {
    List<CityType> cityTypeList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("cityTypeList", &ContentAllCity::cityTypeList));
    }
};
MODELS_JSON_RECORD(ContentAllCity);

}  // namespace MAVO3::Server::Domain::Models
