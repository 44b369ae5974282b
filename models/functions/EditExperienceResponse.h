#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The player's total experience afterwards.
struct EditExperienceResponse : AzureResponse {
    int Experience = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("Experience", &EditExperienceResponse::Experience));
    }
};
MODELS_JSON_RECORD(EditExperienceResponse);

}  // namespace MAVO3::Server::Domain::Models
