#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct ViolationCount;

// The traffic violations of a drive.
struct ViolationCheckDataRequest {
    ViolationCheckDataRequest();
    ViolationCheckDataRequest(Shared<ViolationCount> currentViolationCount, Shared<ViolationCount> violationCount);

    Shared<ViolationCount> currentViolationCount;  // the counts before the drive
    Shared<ViolationCount> violationCount;  // the increase of each count since then

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("currentViolationCount", &ViolationCheckDataRequest::currentViolationCount),
                          JsonKey("violationCount", &ViolationCheckDataRequest::violationCount));
    }
};
MODELS_JSON_RECORD(ViolationCheckDataRequest);

}  // namespace MAVO3::Server::Domain::Models
