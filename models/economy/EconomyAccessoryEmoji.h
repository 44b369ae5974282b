#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyAccessoryEmojiData;

// A catalogue item, as a store entry or prize list holds it.
struct EconomyAccessoryEmoji : Item, IEconomyItem {
    EconomyAccessoryEmoji();
    // Sets the item id only: the name and the data record stay absent until SetData.
    explicit EconomyAccessoryEmoji(Text itemId);

    void SetData(Text name, Shared<EconomyAccessoryEmojiData> data);

    Text AccessoryEmojiName = "";  // the catalogue item's display name
    Shared<EconomyAccessoryEmojiData> economyAccessoryEmojiData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonBase<Item>(),
                          JsonKey("AccessoryEmojiName", &EconomyAccessoryEmoji::AccessoryEmojiName),
                          JsonKey("economyAccessoryEmojiData", &EconomyAccessoryEmoji::economyAccessoryEmojiData));
    }
};
MODELS_JSON_RECORD(EconomyAccessoryEmoji);

}  // namespace MAVO3::Server::Domain::Models
