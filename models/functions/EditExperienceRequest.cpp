#include "models/functions/EditExperienceRequest.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EditExperienceRequest::EditExperienceRequest(int experience)
    : Experience(experience) {}

MODELS_JSON_CODEC(EditExperienceRequest);

}  // namespace MAVO3::Server::Domain::Models
