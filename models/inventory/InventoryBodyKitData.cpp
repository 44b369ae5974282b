/*
 * Fills the body kit data record from an item's custom-data table and provides its JSON codec.
 */
#include "models/inventory/InventoryBodyKitData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Member defaults are already in place when the body runs the reader.
InventoryBodyKitData::InventoryBodyKitData(const Map<Text>& customData) {
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryBodyKitData::Truck));
}

MODELS_JSON_CODEC(InventoryBodyKitData);

}  // namespace MAVO3::Server::Domain::Models
