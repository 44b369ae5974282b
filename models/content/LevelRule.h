#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Experience per level over a range of levels.
struct LevelRule {
    int MinValue = 0;  // applies to levels above this
    int MaxValue = 0;  // up to and including this level
    int Experince = 0;  // experience for each level in the range (the key is spelled Experince)

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("MinValue", &LevelRule::MinValue),
                          JsonKey("MaxValue", &LevelRule::MaxValue),
                          JsonKey("Experince", &LevelRule::Experince));
    }
};
MODELS_JSON_RECORD(LevelRule);

}  // namespace MAVO3::Server::Domain::Models
