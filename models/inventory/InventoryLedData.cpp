/*
 * Fills the LED data record from an item's custom-data table and provides its JSON codec.
 */
#include "models/inventory/InventoryLedData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryLedData::InventoryLedData(const Map<Text>& customData) {
    // "Color" in the table becomes ColorHexCode here, which is also its JSON key.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryLedData::Truck),
                           CustomDataReader::Entry("Color", &InventoryLedData::ColorHexCode));
}

MODELS_JSON_CODEC(InventoryLedData);

}  // namespace MAVO3::Server::Domain::Models
