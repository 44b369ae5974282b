#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct LevelList;

// Player data "CurrentLevelData": progress per street event.
struct MissionList {
    List<Shared<Models::LevelList>> LevelList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("LevelList", &MissionList::LevelList));
    }
};
MODELS_JSON_RECORD(MissionList);

}  // namespace MAVO3::Server::Domain::Models
