/*
 * Carries a version such as 2.5.1 as three separate ints, starting at 0.0.0.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// An app version.
struct VersionCode {
    // Numbers keep the order right: 1.10.0 is above 1.9.0, though as text it would sort below.
    int Major = 0;
    int Minor = 0;
    int SubMinor = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Major", &VersionCode::Major),
                          JsonKey("Minor", &VersionCode::Minor),
                          JsonKey("SubMinor", &VersionCode::SubMinor));
    }
};
MODELS_JSON_RECORD(VersionCode);

}  // namespace MAVO3::Server::Domain::Models
