/*
 * Supplies the drive profile's constructor and JSON codec, with both nested types complete.
 */
#include "models/profile/ProfileGame.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ViolationCount.h"

namespace MAVO3::Server::Domain::Models {

// New profiles start with default counters and records, not null pointers.
ProfileGame::ProfileGame()
    : violationCount(std::make_shared<Models::ViolationCount>()),
      playerPrefsData(std::make_shared<Models::PlayerPrefsData>()) {}

MODELS_JSON_CODEC(ProfileGame);

}  // namespace MAVO3::Server::Domain::Models
