#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Data of an owned truck: its fitted parts, upgrade levels and stance.
struct InventoryTruckData {
    InventoryTruckData() = default;
    // Reads the record from an item's custom-data table (see CustomDataReader).
    explicit InventoryTruckData(const Map<Text>& customData);

    Text PaintInstanceId = "";  // instance ids of the fitted parts; empty or absent means the factory part
    Text RimFrontLineInstanceId = "";
    Text AccessoryConsoleInstanceId = "";
    Text AccessoryWindowInstanceId = "";
    Text AccessoryLeftWindowInstanceId = "";
    Text AccessoryWindshieldInstanceId = "";
    Text AccessoryFanInstanceId = "";
    Text AccessoryEmojiInstanceId = "";
    Text WindowTintInstanceId = "";
    Text VinylInstanceId = "";
    Text BarBullInstanceId = "";
    Text HornInstanceId = "";
    Text LedInstanceId = "";
    Text BodyKitInstanceId = "";
    Text InteriorInstanceId = "";
    int EngineLevel = 0;
    int TurboLevel = 0;
    int TireLevel = 0;
    int GearboxLevel = 0;
    int SuspensionLevel = 0;
    int NitroLevel = 0;  // the upgrade the garage shows as the fuel tank
    Text TuningStanceHeight = "0.04";  // ride height, decimal in invariant form
    Text TuningStanceCamber = "0";  // wheel camber, decimal in invariant form

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("PaintInstanceId", &InventoryTruckData::PaintInstanceId),
                          JsonKey("RimFrontLineInstanceId", &InventoryTruckData::RimFrontLineInstanceId),
                          JsonKey("AccessoryConsoleInstanceId", &InventoryTruckData::AccessoryConsoleInstanceId),
                          JsonKey("AccessoryWindowInstanceId", &InventoryTruckData::AccessoryWindowInstanceId),
                          JsonKey("AccessoryLeftWindowInstanceId", &InventoryTruckData::AccessoryLeftWindowInstanceId),
                          JsonKey("AccessoryWindshieldInstanceId", &InventoryTruckData::AccessoryWindshieldInstanceId),
                          JsonKey("AccessoryFanInstanceId", &InventoryTruckData::AccessoryFanInstanceId),
                          JsonKey("AccessoryEmojiInstanceId", &InventoryTruckData::AccessoryEmojiInstanceId),
                          JsonKey("WindowTintInstanceId", &InventoryTruckData::WindowTintInstanceId),
                          JsonKey("VinylInstanceId", &InventoryTruckData::VinylInstanceId),
                          JsonKey("BarBullInstanceId", &InventoryTruckData::BarBullInstanceId),
                          JsonKey("HornInstanceId", &InventoryTruckData::HornInstanceId),
                          JsonKey("LedInstanceId", &InventoryTruckData::LedInstanceId),
                          JsonKey("BodyKitInstanceId", &InventoryTruckData::BodyKitInstanceId),
                          JsonKey("InteriorInstanceId", &InventoryTruckData::InteriorInstanceId),
                          JsonKey("EngineLevel", &InventoryTruckData::EngineLevel),
                          JsonKey("TurboLevel", &InventoryTruckData::TurboLevel),
                          JsonKey("TireLevel", &InventoryTruckData::TireLevel),
                          JsonKey("GearboxLevel", &InventoryTruckData::GearboxLevel),
                          JsonKey("SuspensionLevel", &InventoryTruckData::SuspensionLevel),
                          JsonKey("NitroLevel", &InventoryTruckData::NitroLevel),
                          JsonKey("TuningStanceHeight", &InventoryTruckData::TuningStanceHeight),
                          JsonKey("TuningStanceCamber", &InventoryTruckData::TuningStanceCamber));
    }
};
MODELS_JSON_RECORD(InventoryTruckData);

}  // namespace MAVO3::Server::Domain::Models
