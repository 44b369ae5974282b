#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A value range with a multiplier; only the content authoring tool builds one.
struct MultiplierRule {
    int MinValue = 0;
    int MaxValue = 0;
    float Multiplier = 0.0f;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("MinValue", &MultiplierRule::MinValue),
                          JsonKey("MaxValue", &MultiplierRule::MaxValue),
                          JsonKey("Multiplier", &MultiplierRule::Multiplier));
    }
};
MODELS_JSON_RECORD(MultiplierRule);

}  // namespace MAVO3::Server::Domain::Models
