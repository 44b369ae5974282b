/*
 * Makes the starting records behind the new-profile answer and expands its JSON codec. It includes
 * the full definition of each one, since the header only names them.
 */
#include "models/functions/ProfileDataResponse.h"

#include <memory>

#include "models/functions/TruckDataResponse.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/json/JsonCodec.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ProfileVIP.h"

namespace MAVO3::Server::Domain::Models {

// TruckDataResponse and MissionList are also member names here, so Models:: picks the types. The
// truck record is made, but the pointers inside it are not, as TruckDataResponse has no
// constructor that fills them. ProfileState is not in the list and keeps its default.
ProfileDataResponse::ProfileDataResponse()
    : profileTime(std::make_shared<Models::ProfileTime>()),
      profileAchievement(std::make_shared<Models::ProfileAchievement>()),
      profileStatistics(std::make_shared<Models::ProfileStatistics>()),
      TruckDataResponse(std::make_shared<Models::TruckDataResponse>()),
      profileVIP(std::make_shared<Models::ProfileVIP>()),
      profileDailyLogin(std::make_shared<Models::ProfileDailyLogin>()),
      inventoryCharacter(std::make_shared<Models::InventoryCharacter>()),
      MissionList(std::make_shared<Models::MissionList>()) {}

MODELS_JSON_CODEC(ProfileDataResponse);

}  // namespace MAVO3::Server::Domain::Models
