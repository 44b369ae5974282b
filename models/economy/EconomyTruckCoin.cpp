/*
 * Builds a truck-coin pack, which carries an amount record and no item id, and defines its JSON
 * codec.
 */
#include "models/economy/EconomyTruckCoin.h"

#include <memory>
#include <utility>

#include "models/economy/EconomyTruckCoinData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The default record holds an amount of 0.
EconomyTruckCoin::EconomyTruckCoin() : economyTruckCoinData(std::make_shared<Models::EconomyTruckCoinData>()) {}

void EconomyTruckCoin::SetData(Text name, Shared<EconomyTruckCoinData> data) {
    TruckCoinName = std::move(name);
    economyTruckCoinData = std::move(data);
}

MODELS_JSON_CODEC(EconomyTruckCoin);

}  // namespace MAVO3::Server::Domain::Models
