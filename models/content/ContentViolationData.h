/*
 * Holds one violation record per offence, each under its own JSON key. Copying the struct shares
 * the three records, so a change made through the copy shows in the original.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct Violation;

// Title data "ViolationData".
struct ContentViolationData {
    // Defined in the .cpp, where Violation is complete; make_shared cannot build a type that is
    // only declared.
    ContentViolationData();

    // Each starts with its offence and no penalties.
    Shared<Violation> redLightViolation;
    Shared<Violation> accidentViolation;
    Shared<Violation> highSpeedViolation;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("redLightViolation", &ContentViolationData::redLightViolation),
                          JsonKey("accidentViolation", &ContentViolationData::accidentViolation),
                          JsonKey("highSpeedViolation", &ContentViolationData::highSpeedViolation));
    }
};
MODELS_JSON_RECORD(ContentViolationData);

}  // namespace MAVO3::Server::Domain::Models
