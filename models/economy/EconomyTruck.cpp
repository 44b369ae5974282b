/*
 * Builds a truck item that has a data record from either constructor, and defines its JSON codec.
 */
#include "models/economy/EconomyTruck.h"

#include <memory>
#include <utility>

#include "models/economy/EconomyTruckData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyTruck::EconomyTruck() : economyTruckData(std::make_shared<Models::EconomyTruckData>()) {}

// No name initializer appears, so the in-class empty text applies.
EconomyTruck::EconomyTruck(Text itemId)
    : Item(std::move(itemId)), economyTruckData(std::make_shared<Models::EconomyTruckData>()) {}

void EconomyTruck::SetData(Text name, Shared<EconomyTruckData> data) {
    TruckName = std::move(name);
    economyTruckData = std::move(data);
}

MODELS_JSON_CODEC(EconomyTruck);

}  // namespace MAVO3::Server::Domain::Models
