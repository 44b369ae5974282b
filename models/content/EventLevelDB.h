#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The cash reward of one street-event level.
struct EventLevelDB {
    Text Name;  // event name, "No", event number, "_", level
    int CashValue = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Name", &EventLevelDB::Name), JsonKey("CashValue", &EventLevelDB::CashValue));
    }
};
MODELS_JSON_RECORD(EventLevelDB);

}  // namespace MAVO3::Server::Domain::Models
