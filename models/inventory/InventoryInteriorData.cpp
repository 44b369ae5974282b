/*
 * Fills the interior data record from an item's custom-data table and provides its JSON codec.
 */
#include "models/inventory/InventoryInteriorData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryInteriorData::InventoryInteriorData(const Map<Text>& customData) {
    // The table key is "Color", while the JSON key for the same member is "ColorHexCode".
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryInteriorData::Truck),
                           CustomDataReader::Entry("Color", &InventoryInteriorData::ColorHexCode));
}

MODELS_JSON_CODEC(InventoryInteriorData);

}  // namespace MAVO3::Server::Domain::Models
