#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Progress of one street event.
struct LevelList {
    Text Name;  // event name
    int Level = 0;  // raised by one when the event is completed

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Name", &LevelList::Name), JsonKey("Level", &LevelList::Level));
    }
};
MODELS_JSON_RECORD(LevelList);

}  // namespace MAVO3::Server::Domain::Models
