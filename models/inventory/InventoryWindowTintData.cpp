#include "models/inventory/InventoryWindowTintData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryWindowTintData::InventoryWindowTintData(const Map<Text>& customData) {
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryWindowTintData::Truck),
                           CustomDataReader::Entry("Color", &InventoryWindowTintData::ColorHexCode));
}

MODELS_JSON_CODEC(InventoryWindowTintData);

}  // namespace MAVO3::Server::Domain::Models
