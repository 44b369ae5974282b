#include "models/economy/EconomyWindowTint.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyWindowTintData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyWindowTint::EconomyWindowTint() : economyWindowTintData(std::make_shared<Models::EconomyWindowTintData>()) {}

EconomyWindowTint::EconomyWindowTint(Text itemId) : Item(std::move(itemId)), WindowTintName(std::nullopt) {}

void EconomyWindowTint::SetData(Text name, Shared<EconomyWindowTintData> data) {
    WindowTintName = std::move(name);
    economyWindowTintData = std::move(data);
}

MODELS_JSON_CODEC(EconomyWindowTint);

}  // namespace MAVO3::Server::Domain::Models
