/*
 * Creates a body-kit item, fills it through SetData and provides its JSON codec.
 */
#include "models/economy/EconomyBodyKit.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyBodyKitData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyBodyKit::EconomyBodyKit() : economyBodyKitData(std::make_shared<Models::EconomyBodyKitData>()) {}

EconomyBodyKit::EconomyBodyKit(Text itemId) : Item(std::move(itemId)), BodyKitName(std::nullopt) {}

// The record is shared, not copied: a later change made through another holder shows up here too.
void EconomyBodyKit::SetData(Text name, Shared<EconomyBodyKitData> data) {
    BodyKitName = std::move(name);
    economyBodyKitData = std::move(data);
}

MODELS_JSON_CODEC(EconomyBodyKit);

}  // namespace MAVO3::Server::Domain::Models
