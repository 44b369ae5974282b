#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Custom data of a catalogue part.
struct EconomyAccessoryWindowData {
    Text ColorHexCode = "";  // RRGGBB without "#"
    List<Text> truckList{Empty};  // catalogue ids of the trucks the part fits

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ColorHexCode", &EconomyAccessoryWindowData::ColorHexCode),
                          JsonKey("truckList", &EconomyAccessoryWindowData::truckList));
    }
};
MODELS_JSON_RECORD(EconomyAccessoryWindowData);

}  // namespace MAVO3::Server::Domain::Models
