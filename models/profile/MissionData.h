/*
 * Groups what describes a drive: mission, truck, start, destination, length and weather. Start and
 * destination each have a city field and a village field, and the enum fields begin at None.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/profile/FromTargetType.h"
#include "models/profile/WeatherCondition.h"
#include "models/world/CityType.h"
#include "models/world/VillageType.h"

namespace MAVO3::Server::Domain::Models {

// The selected drive, carried by the menu's drive events; held in memory only.
struct MissionData {
    Text MissionId = "";
    Text TruckItemId = "";  // catalogue id of the truck for the drive
    // The member has the same name as its type, so the type is written with Models:: to keep the
    // two apart inside the struct.
    Models::FromTargetType FromTargetType = Models::FromTargetType::None;
    // City and village are separate fields at both ends of the route, so a reader compares each
    // with None to see which is set.
    CityType FromCity = CityType::None;
    CityType TargetCity = CityType::None;
    VillageType FromVillage = VillageType::None;
    VillageType TargetVillage = VillageType::None;
    // In whole metres: 12500 is a route of 12.5 km.
    int DistanceMeter = 0;  // route length
    Models::WeatherCondition WeatherCondition = Models::WeatherCondition::None;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("MissionId", &MissionData::MissionId),
                          JsonKey("TruckItemId", &MissionData::TruckItemId),
                          JsonKey("FromTargetType", &MissionData::FromTargetType),
                          JsonKey("FromCity", &MissionData::FromCity),
                          JsonKey("TargetCity", &MissionData::TargetCity),
                          JsonKey("FromVillage", &MissionData::FromVillage),
                          JsonKey("TargetVillage", &MissionData::TargetVillage),
                          JsonKey("DistanceMeter", &MissionData::DistanceMeter),
                          JsonKey("WeatherCondition", &MissionData::WeatherCondition));
    }
};
MODELS_JSON_RECORD(MissionData);

}  // namespace MAVO3::Server::Domain::Models
