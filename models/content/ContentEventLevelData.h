/*
 * Wraps the street-event level rewards for loading from JSON. Entries are shared records, so
 * copying the struct does not duplicate them.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EventLevelDB;

// Title data "EventLevelData".
struct ContentEventLevelData {
    List<Shared<EventLevelDB>> eventLevelDBList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("eventLevelDBList", &ContentEventLevelData::eventLevelDBList));
    }
};
MODELS_JSON_RECORD(ContentEventLevelData);

}  // namespace MAVO3::Server::Domain::Models
