/*
 * Fills the horn data record from an item's custom-data table and provides its JSON codec.
 */
#include "models/inventory/InventoryHornData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Truck is already empty when the reader starts on it.
InventoryHornData::InventoryHornData(const Map<Text>& customData) {
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryHornData::Truck));
}

MODELS_JSON_CODEC(InventoryHornData);

}  // namespace MAVO3::Server::Domain::Models
