#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// New ride height and camber of a truck.
struct TruckTuningStanceDataRequest {
    TruckTuningStanceDataRequest() = default;
    TruckTuningStanceDataRequest(Text itemInstanceId, Text tuningStanceHeight, Text tuningStanceCamber);

    Text ItemInstanceId = "";
    Text TuningStanceHeight = "";  // decimal numbers as text, as the garage formats them
    Text TuningStanceCamber = "";

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemInstanceId", &TruckTuningStanceDataRequest::ItemInstanceId),
                          JsonKey("TuningStanceHeight", &TruckTuningStanceDataRequest::TuningStanceHeight),
                          JsonKey("TuningStanceCamber", &TruckTuningStanceDataRequest::TuningStanceCamber));
    }
};
MODELS_JSON_RECORD(TruckTuningStanceDataRequest);

}  // namespace MAVO3::Server::Domain::Models
