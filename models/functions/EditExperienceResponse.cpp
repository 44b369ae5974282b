#include "models/functions/EditExperienceResponse.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(EditExperienceResponse);

}  // namespace MAVO3::Server::Domain::Models
