/*
 * Fills the bar bull data record from an item's custom-data table and provides its JSON codec.
 */
#include "models/inventory/InventoryBarBullData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryBarBullData::InventoryBarBullData(const Map<Text>& customData) {
    // The reader gets the target object and a key-to-member pairing.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryBarBullData::Truck));
}

MODELS_JSON_CODEC(InventoryBarBullData);

}  // namespace MAVO3::Server::Domain::Models
