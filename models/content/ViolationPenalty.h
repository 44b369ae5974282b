#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// The fine for one repetition of an offence.
struct ViolationPenalty {
    ViolationPenalty();
    ViolationPenalty(int order, Shared<JovCurrency> pc);

    int Order = 0;  // the count of the offence the fine applies to, 1 for the first
    Shared<JovCurrency> penaltyCurrency;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Order", &ViolationPenalty::Order),
                          JsonKey("penaltyCurrency", &ViolationPenalty::penaltyCurrency));
    }
};
MODELS_JSON_RECORD(ViolationPenalty);

}  // namespace MAVO3::Server::Domain::Models
