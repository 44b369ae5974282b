#pragma once

#include "models/Nullable.h"
#include "models/economy/VinylType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Custom data of a catalogue vinyl.
struct EconomyVinylData {
    Text ColorHexCode = "";  // RRGGBB without "#"
    Models::VinylType VinylType = Models::VinylType::None;
    List<Text> truckList{Empty};  // catalogue ids of the trucks the part fits

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ColorHexCode", &EconomyVinylData::ColorHexCode),
                          JsonKey("VinylType", &EconomyVinylData::VinylType),
                          JsonKey("truckList", &EconomyVinylData::truckList));
    }
};
MODELS_JSON_RECORD(EconomyVinylData);

}  // namespace MAVO3::Server::Domain::Models
