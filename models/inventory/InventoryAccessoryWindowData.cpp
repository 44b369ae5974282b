/*
 * Fills the window's data record from the item's custom-data table.
 */
#include "models/inventory/InventoryAccessoryWindowData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryWindowData::InventoryAccessoryWindowData(const Map<Text>& customData) {
    // To read another key, add an Entry here; a field that is not listed is neither zeroed nor set
    // by Read.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryAccessoryWindowData::Truck));
}

MODELS_JSON_CODEC(InventoryAccessoryWindowData);

}  // namespace MAVO3::Server::Domain::Models
