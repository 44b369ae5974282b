#include "models/inventory/InventoryVinylData.h"

#include "models/inventory/CustomDataReader.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryVinylData::InventoryVinylData(const Map<Text>& customData) {
    CustomDataReader::Read(customData, *this,
                           CustomDataReader::Entry("Truck", &InventoryVinylData::Truck),
                           CustomDataReader::Entry("Color", &InventoryVinylData::ColorHexCode));
}

MODELS_JSON_CODEC(InventoryVinylData);

}  // namespace MAVO3::Server::Domain::Models
