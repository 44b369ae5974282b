#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Custom data of a catalogue part.
struct EconomyLedData {
    Text ColorHexCode = "";  // RRGGBB without "#"
    List<Text> truckList{Empty};  // catalogue ids of the trucks the part fits

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ColorHexCode", &EconomyLedData::ColorHexCode),
                          JsonKey("truckList", &EconomyLedData::truckList));
    }
};
MODELS_JSON_RECORD(EconomyLedData);

}  // namespace MAVO3::Server::Domain::Models
