#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Custom data of a catalogue part.
struct EconomyWindowTintData {
    Text ColorHexCode = "";  // RRGGBB without "#"
    List<Text> truckList{Empty};  // catalogue ids of the trucks the part fits

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ColorHexCode", &EconomyWindowTintData::ColorHexCode),
                          JsonKey("truckList", &EconomyWindowTintData::truckList));
    }
};
MODELS_JSON_RECORD(EconomyWindowTintData);

}  // namespace MAVO3::Server::Domain::Models
