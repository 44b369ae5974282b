/*
 * Describes a remote truck's paint as a flat JSON record, with colour and softness kept separately
 * for body, hood and roof.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The paint of a remote truck; it has no caliper colour.
struct PlayerTruckPaintData {
    // Has no "" initialiser, so it starts as a default Text, as do the other text fields of this
    // record.
    Text ItemId;
    bool IsMetallic = false;
    Text FullBodyColor;  // RRGGBB
    Text HoodColor;
    Text RoofColor;
    // A reader has to parse this before doing arithmetic with it.
    Text BodySoftness;  // decimals as text
    Text HoodSoftness;
    Text RoofSoftness;

    // Ties key strings to member pointers; a new member becomes part of the JSON once it is added
    // here.
    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &PlayerTruckPaintData::ItemId),
                          JsonKey("IsMetallic", &PlayerTruckPaintData::IsMetallic),
                          JsonKey("FullBodyColor", &PlayerTruckPaintData::FullBodyColor),
                          JsonKey("HoodColor", &PlayerTruckPaintData::HoodColor),
                          JsonKey("RoofColor", &PlayerTruckPaintData::RoofColor),
                          JsonKey("BodySoftness", &PlayerTruckPaintData::BodySoftness),
                          JsonKey("HoodSoftness", &PlayerTruckPaintData::HoodSoftness),
                          JsonKey("RoofSoftness", &PlayerTruckPaintData::RoofSoftness));
    }
};
MODELS_JSON_RECORD(PlayerTruckPaintData);

}  // namespace MAVO3::Server::Domain::Models
