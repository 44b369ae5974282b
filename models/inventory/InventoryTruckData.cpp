#include "models/inventory/InventoryTruckData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryTruckData::InventoryTruckData(const Map<Text>& customData) {
    CustomDataReader::Read(
        customData, *this,
        CustomDataReader::Entry("Paint", &InventoryTruckData::PaintInstanceId),
        CustomDataReader::Entry("RimFrontLine", &InventoryTruckData::RimFrontLineInstanceId),
        CustomDataReader::Entry("AccessoryConsole", &InventoryTruckData::AccessoryConsoleInstanceId),
        CustomDataReader::Entry("AccessoryWindow", &InventoryTruckData::AccessoryWindowInstanceId),
        CustomDataReader::Entry("AccessoryLeftWindow", &InventoryTruckData::AccessoryLeftWindowInstanceId),
        CustomDataReader::Entry("AccessoryWindshield", &InventoryTruckData::AccessoryWindshieldInstanceId),
        CustomDataReader::Entry("AccessoryFan", &InventoryTruckData::AccessoryFanInstanceId),
        CustomDataReader::Entry("AccessoryEmoji", &InventoryTruckData::AccessoryEmojiInstanceId),
        CustomDataReader::Entry("WindowTint", &InventoryTruckData::WindowTintInstanceId),
        CustomDataReader::Entry("Vinyl", &InventoryTruckData::VinylInstanceId),
        CustomDataReader::Entry("BarBull", &InventoryTruckData::BarBullInstanceId),
        CustomDataReader::Entry("Horn", &InventoryTruckData::HornInstanceId),
        CustomDataReader::Entry("Led", &InventoryTruckData::LedInstanceId),
        CustomDataReader::Entry("BodyKit", &InventoryTruckData::BodyKitInstanceId),
        CustomDataReader::Entry("Interior", &InventoryTruckData::InteriorInstanceId),
        CustomDataReader::Entry("EngineLevel", &InventoryTruckData::EngineLevel),
        CustomDataReader::Entry("TurboLevel", &InventoryTruckData::TurboLevel),
        CustomDataReader::Entry("TireLevel", &InventoryTruckData::TireLevel),
        CustomDataReader::Entry("GearboxLevel", &InventoryTruckData::GearboxLevel),
        CustomDataReader::Entry("SuspensionLevel", &InventoryTruckData::SuspensionLevel),
        CustomDataReader::Entry("NitroLevel", &InventoryTruckData::NitroLevel),
        CustomDataReader::Entry("TuningStanceHeight", &InventoryTruckData::TuningStanceHeight),
        CustomDataReader::Entry("TuningStanceCamber", &InventoryTruckData::TuningStanceCamber));
}

MODELS_JSON_CODEC(InventoryTruckData);

}  // namespace MAVO3::Server::Domain::Models
