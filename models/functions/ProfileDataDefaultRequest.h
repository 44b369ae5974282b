/*
 * Bundles the chosen driver with the general and game parts of a new profile and lists all three
 * for JSON. The two parts are only forward-declared, so code that makes or reads them includes
 * their own headers.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct ProfileGame;
struct ProfileGeneral;

// The first profile, sent when the player finishes creating it.
struct ProfileDataDefaultRequest {
    ProfileDataDefaultRequest();
    ProfileDataDefaultRequest(Text characterItemId, Shared<ProfileGeneral> profileGeneral,
                              Shared<ProfileGame> profileGame);

    Text CharacterItemId = "";  // catalogue id of the chosen driver
    // When passed to the constructor, the record is shared with the caller: a later change to it
    // shows here too.
    Shared<ProfileGeneral> profileGeneral;
    Shared<ProfileGame> profileGame;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("CharacterItemId", &ProfileDataDefaultRequest::CharacterItemId),
                          JsonKey("profileGeneral", &ProfileDataDefaultRequest::profileGeneral),
                          JsonKey("profileGame", &ProfileDataDefaultRequest::profileGame));
    }
};
MODELS_JSON_RECORD(ProfileDataDefaultRequest);

}  // namespace MAVO3::Server::Domain::Models
