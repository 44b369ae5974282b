/*
 * Builds the street-event request from the event's name and expands its JSON codec.
 */
#include "models/functions/ProfileCurrentLevelRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

ProfileCurrentLevelRequest::ProfileCurrentLevelRequest(Text eventName)
    : EventName(std::move(eventName)) {}

MODELS_JSON_CODEC(ProfileCurrentLevelRequest);

}  // namespace MAVO3::Server::Domain::Models
