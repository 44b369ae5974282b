/*
 * Builds an interior item, fills in its name and data record, and defines its JSON codec.
 */
#include "models/economy/EconomyInterior.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyInteriorData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyInterior::EconomyInterior() : economyInteriorData(std::make_shared<Models::EconomyInteriorData>()) {}

// The explicit nullopt replaces the in-class default, so the name is absent, not empty.
EconomyInterior::EconomyInterior(Text itemId) : Item(std::move(itemId)), InteriorName(std::nullopt) {}

void EconomyInterior::SetData(Text name, Shared<EconomyInteriorData> data) {
    InteriorName = std::move(name);
    // Passing null leaves the data record absent.
    economyInteriorData = std::move(data);
}

MODELS_JSON_CODEC(EconomyInterior);

}  // namespace MAVO3::Server::Domain::Models
