/*
 * Groups whole-number achievement counters into one JSON record, all starting at zero.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The achievement counters, backend statistics of the same names.
struct AchievementStatistics {
    // An int, while ProfileGame::PlayTime is a float: a plain conversion of 12.75 to this type
    // keeps 12.
    int PlayTime = 0;
    int TotalDistance = 0;
    int CriminalCount = 0;
    int CleanCount = 0;
    int OilCount = 0;
    int LuckyWheelSpinCount = 0;

    // The key strings are what other readers of the JSON see, so they must stay the same even if a
    // member is renamed.
    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("PlayTime", &AchievementStatistics::PlayTime),
                          JsonKey("TotalDistance", &AchievementStatistics::TotalDistance),
                          JsonKey("CriminalCount", &AchievementStatistics::CriminalCount),
                          JsonKey("CleanCount", &AchievementStatistics::CleanCount),
                          JsonKey("OilCount", &AchievementStatistics::OilCount),
                          JsonKey("LuckyWheelSpinCount", &AchievementStatistics::LuckyWheelSpinCount));
    }
};
MODELS_JSON_RECORD(AchievementStatistics);

}  // namespace MAVO3::Server::Domain::Models
