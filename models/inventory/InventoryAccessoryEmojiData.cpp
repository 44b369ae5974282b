/*
 * Fills the emoji's data record from the item's custom-data table.
 */
#include "models/inventory/InventoryAccessoryEmojiData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryEmojiData::InventoryAccessoryEmojiData(const Map<Text>& customData) {
    // Key names match exactly, so an entry named "truck" would be skipped and Truck would keep its
    // zero value.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryAccessoryEmojiData::Truck));
}

MODELS_JSON_CODEC(InventoryAccessoryEmojiData);

}  // namespace MAVO3::Server::Domain::Models
