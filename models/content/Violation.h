/*
 * Groups the penalties for one kind of offence, with one list entry per repetition count.
 */
#pragma once

#include "models/Nullable.h"
#include "models/content/ViolationType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct ViolationPenalty;

// The fines for one kind of offence.
struct Violation {
    // Declared because the constructor below would otherwise suppress the implicit default one.
    Violation() = default;
    // Sets the kind only; the penalty list stays empty until it is filled.
    explicit Violation(Models::ViolationType vt) : ViolationType(vt) {}

    Models::ViolationType ViolationType = Models::ViolationType::None;
    List<Shared<ViolationPenalty>> violationPenaltyList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ViolationType", &Violation::ViolationType),
                          JsonKey("violationPenaltyList", &Violation::violationPenaltyList));
    }
};
MODELS_JSON_RECORD(Violation);

}  // namespace MAVO3::Server::Domain::Models
