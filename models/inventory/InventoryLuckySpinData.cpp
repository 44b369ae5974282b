/*
 * Fills the spin ticket's data record from an item's custom-data table and provides its JSON
 * codec.
 */
#include "models/inventory/InventoryLuckySpinData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryLuckySpinData::InventoryLuckySpinData(const Map<Text>& customData) {
    // The table key "RemainingCount" feeds RemainingUsage, whose JSON key differs.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("RemainingCount", &InventoryLuckySpinData::RemainingUsage));
}

MODELS_JSON_CODEC(InventoryLuckySpinData);

}  // namespace MAVO3::Server::Domain::Models
