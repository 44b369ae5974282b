#pragma once

#include <string>

#include "platform/backend/sdk/SdkJson.h"

namespace platform::backend {

// Who is signed in: filled from the last successful sign-in. The ticket goes with every later call.
struct PlayFabAuthenticationContext {
    std::string ClientSessionTicket;
    std::string PlayFabId;
    std::string EntityToken;
    std::string EntityId;
    std::string EntityType;

    bool IsClientLoggedIn() const { return !ClientSessionTicket.empty(); }
};
SDK_RECORD(PlayFabAuthenticationContext, ClientSessionTicket, PlayFabId, EntityToken, EntityId, EntityType)

}  // namespace platform::backend
