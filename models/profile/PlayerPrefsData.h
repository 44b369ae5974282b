/*
 * Stores personal bests as whole numbers in a JSON record.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The player's personal records.
struct PlayerPrefsData {
    // Starts at 0, so a first positive result is already higher.
    int BestDrift = 0;  // metres
    int BestJump = 0;  // metres
    // A plain conversion of a measured 87.9 to int keeps 87.
    int SpeedRecord = 0;  // km/h

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("BestDrift", &PlayerPrefsData::BestDrift),
                          JsonKey("BestJump", &PlayerPrefsData::BestJump),
                          JsonKey("SpeedRecord", &PlayerPrefsData::SpeedRecord));
    }
};
MODELS_JSON_RECORD(PlayerPrefsData);

}  // namespace MAVO3::Server::Domain::Models
