/*
 * Builds the first-profile request in one of two ways, with default parts for later filling or
 * from finished ones, and expands its JSON codec.
 */
#include "models/functions/ProfileDataDefaultRequest.h"

#include <memory>
#include <utility>

#include "models/json/JsonCodec.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"

namespace MAVO3::Server::Domain::Models {

// CharacterItemId stays empty text until it is set.
ProfileDataDefaultRequest::ProfileDataDefaultRequest()
    : profileGeneral(std::make_shared<Models::ProfileGeneral>()),
      profileGame(std::make_shared<Models::ProfileGame>()) {}

// Keeps the pointers as passed and makes no records: a null argument stays null, unlike the
// default constructor's parts.
ProfileDataDefaultRequest::ProfileDataDefaultRequest(Text characterItemId, Shared<ProfileGeneral> profileGeneral,
                                                     Shared<ProfileGame> profileGame)
    : CharacterItemId(std::move(characterItemId)),
      profileGeneral(std::move(profileGeneral)),
      profileGame(std::move(profileGame)) {}

MODELS_JSON_CODEC(ProfileDataDefaultRequest);

}  // namespace MAVO3::Server::Domain::Models
