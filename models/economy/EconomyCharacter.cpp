/*
 * Creates a character item, fills it through SetData and provides its JSON codec.
 */
#include "models/economy/EconomyCharacter.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyCharacterData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// CharacterName keeps its empty-string default here, and the record starts with class None and an
// empty skill list.
EconomyCharacter::EconomyCharacter() : economyCharacterData(std::make_shared<Models::EconomyCharacterData>()) {}

EconomyCharacter::EconomyCharacter(Text itemId) : Item(std::move(itemId)), CharacterName(std::nullopt) {}

void EconomyCharacter::SetData(Text name, Shared<EconomyCharacterData> data) {
    CharacterName = std::move(name);
    economyCharacterData = std::move(data);
}

MODELS_JSON_CODEC(EconomyCharacter);

}  // namespace MAVO3::Server::Domain::Models
