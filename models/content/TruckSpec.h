/*
 * Ties a catalogue truck id to a shared data sheet, which the default constructor creates.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct TruckSpecData;

// The sheet of one catalogue truck.
struct TruckSpec {
    TruckSpec();

    Text TruckItemId = "";
    // The type is written with Models:: because the member has the same name and would otherwise
    // hide it inside the struct.
    Shared<Models::TruckSpecData> TruckSpecData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("TruckItemId", &TruckSpec::TruckItemId),
                          JsonKey("TruckSpecData", &TruckSpec::TruckSpecData));
    }
};
MODELS_JSON_RECORD(TruckSpec);

}  // namespace MAVO3::Server::Domain::Models
