/*
 * Wraps the truck specifications for loading from JSON; the list starts empty, and an absent one
 * is std::nullopt, not an empty vector.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct TruckSpec;

// Title data "TruckSpec".
struct ContentTruckSpec {
    List<Shared<TruckSpec>> truckSpecList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("truckSpecList", &ContentTruckSpec::truckSpecList));
    }
};
MODELS_JSON_RECORD(ContentTruckSpec);

}  // namespace MAVO3::Server::Domain::Models
