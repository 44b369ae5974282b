/*
 * Fills the left window's data record from the item's custom-data table.
 */
#include "models/inventory/InventoryAccessoryLeftWindowData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryLeftWindowData::InventoryAccessoryLeftWindowData(const Map<Text>& customData) {
    // Only "Truck" is listed, so other entries in the table are skipped and do not reach the
    // record.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryAccessoryLeftWindowData::Truck));
}

MODELS_JSON_CODEC(InventoryAccessoryLeftWindowData);

}  // namespace MAVO3::Server::Domain::Models
