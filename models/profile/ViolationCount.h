/*
 * Counts traffic violations by kind and maps the counters to JSON.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Traffic violations so far.
struct ViolationCount {
    // The three counters are independent and start at zero; no total is stored, so a reader that
    // wants one has to add them up.
    int RedLightViolationCount = 0;
    int AccidentViolationCount = 0;
    int HighSpeedViolationCount = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("RedLightViolationCount", &ViolationCount::RedLightViolationCount),
                          JsonKey("AccidentViolationCount", &ViolationCount::AccidentViolationCount),
                          JsonKey("HighSpeedViolationCount", &ViolationCount::HighSpeedViolationCount));
    }
};
MODELS_JSON_RECORD(ViolationCount);

}  // namespace MAVO3::Server::Domain::Models
