/*
 * Fills the windshield's data record from the item's custom-data table.
 */
#include "models/inventory/InventoryAccessoryWindshieldData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryWindshieldData::InventoryAccessoryWindshieldData(const Map<Text>& customData) {
    // Passing *this is fine here because the members are already initialized when the constructor
    // body runs; Read then overwrites Truck.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryAccessoryWindshieldData::Truck));
}

MODELS_JSON_CODEC(InventoryAccessoryWindshieldData);

}  // namespace MAVO3::Server::Domain::Models
