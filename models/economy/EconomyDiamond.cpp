/*
 * Creates a diamond pack with a data record whose amount is 0, lets SetData replace name and
 * record, and provides the JSON codec.
 */
#include "models/economy/EconomyDiamond.h"

#include <memory>
#include <utility>

#include "models/economy/EconomyDiamondData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyDiamond::EconomyDiamond() : economyDiamondData(std::make_shared<Models::EconomyDiamondData>()) {}

void EconomyDiamond::SetData(Text name, Shared<EconomyDiamondData> data) {
    DiamondName = std::move(name);
    economyDiamondData = std::move(data);
}

MODELS_JSON_CODEC(EconomyDiamond);

}  // namespace MAVO3::Server::Domain::Models
