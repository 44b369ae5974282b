/*
 * Fills the front-line rim data record from an item's custom-data table and provides its JSON
 * codec.
 */
#include "models/inventory/InventoryRimFrontLineData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryRimFrontLineData::InventoryRimFrontLineData(const Map<Text>& customData) {
    // The table's "Color" goes to ColorHexCode; renaming either key affects a different format.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryRimFrontLineData::Truck),
                           CustomDataReader::Entry("Color", &InventoryRimFrontLineData::ColorHexCode));
}

MODELS_JSON_CODEC(InventoryRimFrontLineData);

}  // namespace MAVO3::Server::Domain::Models
