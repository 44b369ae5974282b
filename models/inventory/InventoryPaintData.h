#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned paint.
struct InventoryPaintData {
    InventoryPaintData() = default;
    // Reads the record from an item's custom-data table (see CustomDataReader).
    explicit InventoryPaintData(const Map<Text>& customData);

    Text Truck = "";  // instance id of the truck the paint is on
    bool IsMetallic = true;
    Text FullBodyColor = "";  // RRGGBB
    Text CaliperColor = "";  // RRGGBB
    Text HoodColor = "";  // RRGGBB
    Text RoofColor = "";  // RRGGBB
    Text BodySoftness = "0";  // gloss, a decimal number as text
    Text HoodSoftness = "0";  // gloss, a decimal number as text
    Text RoofSoftness = "0";  // gloss, a decimal number as text

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Truck", &InventoryPaintData::Truck),
                          JsonKey("IsMetallic", &InventoryPaintData::IsMetallic),
                          JsonKey("FullBodyColor", &InventoryPaintData::FullBodyColor),
                          JsonKey("CaliperColor", &InventoryPaintData::CaliperColor),
                          JsonKey("HoodColor", &InventoryPaintData::HoodColor),
                          JsonKey("RoofColor", &InventoryPaintData::RoofColor),
                          JsonKey("BodySoftness", &InventoryPaintData::BodySoftness),
                          JsonKey("HoodSoftness", &InventoryPaintData::HoodSoftness),
                          JsonKey("RoofSoftness", &InventoryPaintData::RoofSoftness));
    }
};
MODELS_JSON_RECORD(InventoryPaintData);

}  // namespace MAVO3::Server::Domain::Models
