/*
 * Fills the console's data record from the item's custom-data table.
 */
#include "models/inventory/InventoryAccessoryConsoleData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryConsoleData::InventoryAccessoryConsoleData(const Map<Text>& customData) {
    // Truck is zeroed first, so a table without the "Truck" key leaves the zero value, not a
    // default from the header.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryAccessoryConsoleData::Truck));
}

MODELS_JSON_CODEC(InventoryAccessoryConsoleData);

}  // namespace MAVO3::Server::Domain::Models
