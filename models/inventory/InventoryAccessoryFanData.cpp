/*
 * Fills the fan's data record from the item's custom-data table.
 */
#include "models/inventory/InventoryAccessoryFanData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryFanData::InventoryAccessoryFanData(const Map<Text>& customData) {
    // A null table is accepted: Read zeroes Truck and returns before it looks for any entry.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryAccessoryFanData::Truck));
}

MODELS_JSON_CODEC(InventoryAccessoryFanData);

}  // namespace MAVO3::Server::Domain::Models
