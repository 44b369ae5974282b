/*
 * Describes a paint purchase as one flat record: the store item, its finish, a colour per painted
 * area, gloss values and the price. Body, hood and roof have both a colour and a softness, while
 * the caliper has a colour alone.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovCurrency;

// A paint to buy, with its colours (RRGGBB) and gloss values (decimals as text).
struct CustomizePaintData {
    Text ItemId;
    // The buy cart's paint entry has no such flag, so this stays false unless the code that fills
    // the record sets it.
    bool IsMetallic = false;
    Text FullBodyColor;
    Text CaliperColor;
    Text HoodColor;
    Text RoofColor;
    Text BodySoftness;
    Text HoodSoftness;
    Text RoofSoftness;
    Shared<Models::JovCurrency> JovCurrency;  // the price

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ItemId", &CustomizePaintData::ItemId),
                          JsonKey("IsMetallic", &CustomizePaintData::IsMetallic),
                          JsonKey("FullBodyColor", &CustomizePaintData::FullBodyColor),
                          JsonKey("CaliperColor", &CustomizePaintData::CaliperColor),
                          JsonKey("HoodColor", &CustomizePaintData::HoodColor),
                          JsonKey("RoofColor", &CustomizePaintData::RoofColor),
                          JsonKey("BodySoftness", &CustomizePaintData::BodySoftness),
                          JsonKey("HoodSoftness", &CustomizePaintData::HoodSoftness),
                          JsonKey("RoofSoftness", &CustomizePaintData::RoofSoftness),
                          JsonKey("JovCurrency", &CustomizePaintData::JovCurrency));
    }
};
MODELS_JSON_RECORD(CustomizePaintData);

}  // namespace MAVO3::Server::Domain::Models
