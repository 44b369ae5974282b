/*
 * Holds the custom data of a catalogue truck and maps each member to a JSON key. The parts are
 * referred to by id only, so a reader has to look them up in the catalogue. A default-constructed
 * record has empty texts, zero figures, no maker and an empty region list.
 */
#pragma once

#include "models/Nullable.h"
#include "models/economy/TruckCompanyType.h"
#include "models/json/JsonSchema.h"
#include "models/world/RegionType.h"

namespace MAVO3::Server::Domain::Models {

// Custom data of a catalogue truck: its factory parts (catalogue ids), figures, stance and maker.
struct EconomyTruckData {
    // The seven part ids start as empty text, which is different from an absent one.
    Text PaintId = "";
    Text FrontLineId = "";
    Text WindowTintId = "";
    Text HornId = "";
    Text LedId = "";
    Text InteriorId = "";
    Text VinylId = "";
    int Torque = 0;
    int Comfort = 0;
    // Both stance values are kept as text, so code that calculates with them has to parse them
    // first.
    Text TuningStanceHeight = "";  // decimal number in invariant form
    Text TuningStanceCamber = "";  // decimal number in invariant form
    Text RimDefaultColor = "";  // RRGGBB
    Text InteriorDefaultColor = "";  // RRGGBB
    TruckCompanyType CompanyType = TruckCompanyType::None;
    // Starts as a present but empty list.
    List<RegionType> RegionTypeList{Empty};  // regions whose showroom offers the truck

    // A new member also needs a key here, or the schema will not include it; changing a key string
    // changes the JSON.
    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("PaintId", &EconomyTruckData::PaintId),
                          JsonKey("FrontLineId", &EconomyTruckData::FrontLineId),
                          JsonKey("WindowTintId", &EconomyTruckData::WindowTintId),
                          JsonKey("HornId", &EconomyTruckData::HornId),
                          JsonKey("LedId", &EconomyTruckData::LedId),
                          JsonKey("InteriorId", &EconomyTruckData::InteriorId),
                          JsonKey("VinylId", &EconomyTruckData::VinylId),
                          JsonKey("Torque", &EconomyTruckData::Torque),
                          JsonKey("Comfort", &EconomyTruckData::Comfort),
                          JsonKey("TuningStanceHeight", &EconomyTruckData::TuningStanceHeight),
                          JsonKey("TuningStanceCamber", &EconomyTruckData::TuningStanceCamber),
                          JsonKey("RimDefaultColor", &EconomyTruckData::RimDefaultColor),
                          JsonKey("InteriorDefaultColor", &EconomyTruckData::InteriorDefaultColor),
                          JsonKey("CompanyType", &EconomyTruckData::CompanyType),
                          JsonKey("RegionTypeList", &EconomyTruckData::RegionTypeList));
    }
};
MODELS_JSON_RECORD(EconomyTruckData);

}  // namespace MAVO3::Server::Domain::Models
