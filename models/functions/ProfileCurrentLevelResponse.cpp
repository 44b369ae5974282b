/*
 * Gives the street-event answer its starting mission list and expands its JSON codec.
 */
#include "models/functions/ProfileCurrentLevelResponse.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/profile/MissionList.h"

namespace MAVO3::Server::Domain::Models {

// The two int fields keep the header's zero defaults.
ProfileCurrentLevelResponse::ProfileCurrentLevelResponse()
    : MissionList(std::make_shared<Models::MissionList>()) {}

MODELS_JSON_CODEC(ProfileCurrentLevelResponse);

}  // namespace MAVO3::Server::Domain::Models
