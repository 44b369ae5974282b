#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyCharacterData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyCharacter : Item, IEconomyItem {
    EconomyCharacter();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyCharacter(Text itemId);

    void SetData(Text name, Shared<EconomyCharacterData> data);

    Text CharacterName = "";  // the catalogue item's display name
    Shared<EconomyCharacterData> economyCharacterData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("CharacterName", &EconomyCharacter::CharacterName),
                          JsonKey("economyCharacterData", &EconomyCharacter::economyCharacterData));
    }
};
MODELS_JSON_RECORD(EconomyCharacter);

}  // namespace MAVO3::Server::Domain::Models
