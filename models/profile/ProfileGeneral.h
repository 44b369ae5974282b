#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/profile/GenderType.h"
#include "models/profile/ProfileState.h"
#include "models/profile/TutorialState.h"

namespace MAVO3::Server::Domain::Models {

// Player data "GeneralProfile".
struct ProfileGeneral {
    Models::ProfileState ProfileState = Models::ProfileState::None;
    Models::TutorialState TutorialState = Models::TutorialState::None;
    // the chosen character's catalogue id while the profile is made, then the owned one's instance id
    Text CharacterId = "";
    Text FavoriteTuckId = "";  // catalogue id of the favourite truck (the key is spelled FavoriteTuckId)
    Text SelectedTruckInstanceId = "";  // the owned truck in use; the truck cloud functions act on it
    GenderType genderType = GenderType::None;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ProfileState", &ProfileGeneral::ProfileState),
                          JsonKey("TutorialState", &ProfileGeneral::TutorialState),
                          JsonKey("CharacterId", &ProfileGeneral::CharacterId),
                          JsonKey("FavoriteTuckId", &ProfileGeneral::FavoriteTuckId),
                          JsonKey("SelectedTruckInstanceId", &ProfileGeneral::SelectedTruckInstanceId),
                          JsonKey("genderType", &ProfileGeneral::genderType));
    }
};
MODELS_JSON_RECORD(ProfileGeneral);

}  // namespace MAVO3::Server::Domain::Models
