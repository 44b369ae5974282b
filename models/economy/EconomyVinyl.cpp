/*
 * Builds a vinyl item, fills in its name and data record, and defines its JSON codec.
 */
#include "models/economy/EconomyVinyl.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyVinylData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyVinyl::EconomyVinyl() : economyVinylData(std::make_shared<Models::EconomyVinylData>()) {}

// Name and record both start absent, so code reading them before SetData must check.
EconomyVinyl::EconomyVinyl(Text itemId) : Item(std::move(itemId)), VinylName(std::nullopt) {}

void EconomyVinyl::SetData(Text name, Shared<EconomyVinylData> data) {
    VinylName = std::move(name);
    economyVinylData = std::move(data);
}

MODELS_JSON_CODEC(EconomyVinyl);

}  // namespace MAVO3::Server::Domain::Models
