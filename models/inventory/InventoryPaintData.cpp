/*
 * Fills the paint data record from an item's custom-data table, pairing each key with a member,
 * and provides its JSON codec.
 */
#include "models/inventory/InventoryPaintData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryPaintData::InventoryPaintData(const Map<Text>& customData) {
    // Member defaults are set before this call, so a member the reader leaves untouched stays
    // metallic, colourless or at softness "0". The keys here match the JSON keys, but the two
    // lists are separate: a new field needs an entry in both.
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryPaintData::Truck),
                           CustomDataReader::Entry("IsMetallic", &InventoryPaintData::IsMetallic),
                           CustomDataReader::Entry("FullBodyColor", &InventoryPaintData::FullBodyColor),
                           CustomDataReader::Entry("CaliperColor", &InventoryPaintData::CaliperColor),
                           CustomDataReader::Entry("HoodColor", &InventoryPaintData::HoodColor),
                           CustomDataReader::Entry("RoofColor", &InventoryPaintData::RoofColor),
                           CustomDataReader::Entry("BodySoftness", &InventoryPaintData::BodySoftness),
                           CustomDataReader::Entry("HoodSoftness", &InventoryPaintData::HoodSoftness),
                           CustomDataReader::Entry("RoofSoftness", &InventoryPaintData::RoofSoftness));
}

MODELS_JSON_CODEC(InventoryPaintData);

}  // namespace MAVO3::Server::Domain::Models
