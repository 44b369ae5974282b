/*
 * Gathers the parts of a player's profile into one answer: a state value held directly and eight
 * records held by shared pointers. The default constructor makes all eight, so a fresh answer has
 * each part present with its own defaults.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/profile/ProfileState.h"

namespace MAVO3::Server::Domain::Models {

// Names are enough for the pointers below; ProfileState is held by value and has a default, so its
// header is included.
struct InventoryCharacter;
struct MissionList;
struct ProfileAchievement;
struct ProfileDailyLogin;
struct ProfileStatistics;
struct ProfileTime;
struct ProfileVIP;
struct TruckDataResponse;

// The state of a newly made profile; the mail functions answer with it too.
struct ProfileDataResponse {
    ProfileDataResponse();

    // Starts as Done before anything is read, so Done alone does not prove that the answer carried
    // a state.
    Models::ProfileState ProfileState = Models::ProfileState::Done;  // an answer without it is a finished profile
    Shared<ProfileTime> profileTime;
    Shared<ProfileAchievement> profileAchievement;
    Shared<ProfileStatistics> profileStatistics;
    // The part pointers inside this record may still be null and need their own check.
    Shared<Models::TruckDataResponse> TruckDataResponse;  // the first truck
    Shared<ProfileVIP> profileVIP;
    Shared<ProfileDailyLogin> profileDailyLogin;
    Shared<InventoryCharacter> inventoryCharacter;  // the driver granted
    Shared<Models::MissionList> MissionList;

    static constexpr auto JsonFields() {
        // Keys follow the member spelling, mixed case included: profileTime starts small,
        // ProfileState and MissionList do not.
        return JsonSchema(JsonKey("ProfileState", &ProfileDataResponse::ProfileState),
                          JsonKey("profileTime", &ProfileDataResponse::profileTime),
                          JsonKey("profileAchievement", &ProfileDataResponse::profileAchievement),
                          JsonKey("profileStatistics", &ProfileDataResponse::profileStatistics),
                          JsonKey("TruckDataResponse", &ProfileDataResponse::TruckDataResponse),
                          JsonKey("profileVIP", &ProfileDataResponse::profileVIP),
                          JsonKey("profileDailyLogin", &ProfileDataResponse::profileDailyLogin),
                          JsonKey("inventoryCharacter", &ProfileDataResponse::inventoryCharacter),
                          JsonKey("MissionList", &ProfileDataResponse::MissionList));
    }
};
MODELS_JSON_RECORD(ProfileDataResponse);

}  // namespace MAVO3::Server::Domain::Models
