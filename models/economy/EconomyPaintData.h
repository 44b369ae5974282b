#pragma once

#include "models/Nullable.h"
#include "models/economy/PaintType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Custom data of a catalogue paint.
struct EconomyPaintData {
    Text ColorHexCode = "";  // RRGGBB without "#"
    Models::PaintType PaintType = Models::PaintType::None;
    List<Text> truckList{Empty};  // catalogue ids of the trucks the part fits

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ColorHexCode", &EconomyPaintData::ColorHexCode),
                          JsonKey("PaintType", &EconomyPaintData::PaintType),
                          JsonKey("truckList", &EconomyPaintData::truckList));
    }
};
MODELS_JSON_RECORD(EconomyPaintData);

}  // namespace MAVO3::Server::Domain::Models
