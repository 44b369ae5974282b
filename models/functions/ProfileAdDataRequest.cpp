/*
 * Builds the ad request from its reward kind and expands its JSON codec.
 */
#include "models/functions/ProfileAdDataRequest.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

ProfileAdDataRequest::ProfileAdDataRequest(Models::AdType adType)
    : AdType(adType) {}

MODELS_JSON_CODEC(ProfileAdDataRequest);

}  // namespace MAVO3::Server::Domain::Models
