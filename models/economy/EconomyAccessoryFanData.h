#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Custom data of a catalogue part.
struct EconomyAccessoryFanData {
    List<Text> truckList{Empty};  // catalogue ids of the trucks the part fits

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("truckList", &EconomyAccessoryFanData::truckList));
    }
};
MODELS_JSON_RECORD(EconomyAccessoryFanData);

}  // namespace MAVO3::Server::Domain::Models
