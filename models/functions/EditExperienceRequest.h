#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Experience to add.
struct EditExperienceRequest {
    EditExperienceRequest() = default;
    explicit EditExperienceRequest(int experience);

    int Experience = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Experience", &EditExperienceRequest::Experience));
    }
};
MODELS_JSON_RECORD(EditExperienceRequest);

}  // namespace MAVO3::Server::Domain::Models
