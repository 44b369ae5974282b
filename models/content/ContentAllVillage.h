#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/world/VillageType.h"

namespace MAVO3::Server::Domain::Models {

// Title data "AllVillageData"; only loaded. Its key is cityTypeList too.
struct ContentAllVillage {
    List<VillageType> cityTypeList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("cityTypeList", &ContentAllVillage::cityTypeList));
    }
};
MODELS_JSON_RECORD(ContentAllVillage);

}  // namespace MAVO3::Server::Domain::Models
