#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct MissionList;

// Street-event progress and rewards after a completed event.
struct ProfileCurrentLevelResponse : AzureResponse {
    ProfileCurrentLevelResponse();

    Shared<Models::MissionList> MissionList;
    int CashValue = 0;  // the cash reward; the new balance is in the balance map
    int ExperienceValue = 0;  // the player's total experience afterwards

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("MissionList", &ProfileCurrentLevelResponse::MissionList),
                          JsonKey("CashValue", &ProfileCurrentLevelResponse::CashValue),
                          JsonKey("ExperienceValue", &ProfileCurrentLevelResponse::ExperienceValue));
    }
};
MODELS_JSON_RECORD(ProfileCurrentLevelResponse);

}  // namespace MAVO3::Server::Domain::Models
