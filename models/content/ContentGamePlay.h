#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Title data "GamePlayData".
struct ContentGamePlay {
    float AutoSaveTimeSec = 0.0f;  // seconds between automatic profile saves during a drive

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("AutoSaveTimeSec", &ContentGamePlay::AutoSaveTimeSec));
    }
};
MODELS_JSON_RECORD(ContentGamePlay);

}  // namespace MAVO3::Server::Domain::Models
