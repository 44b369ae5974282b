/*
 * Gives an emoji item its starting state, either with a default data record or with an id alone,
 * and its JSON codec.
 */
#include "models/economy/EconomyAccessoryEmoji.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyAccessoryEmojiData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyAccessoryEmoji::EconomyAccessoryEmoji()
    : economyAccessoryEmojiData(std::make_shared<Models::EconomyAccessoryEmojiData>()) {}

EconomyAccessoryEmoji::EconomyAccessoryEmoji(Text itemId) : Item(std::move(itemId)), AccessoryEmojiName(std::nullopt) {}

// Null data is stored as given and drops the record the default constructor made.
void EconomyAccessoryEmoji::SetData(Text name, Shared<EconomyAccessoryEmojiData> data) {
    AccessoryEmojiName = std::move(name);
    economyAccessoryEmojiData = std::move(data);
}

MODELS_JSON_CODEC(EconomyAccessoryEmoji);

}  // namespace MAVO3::Server::Domain::Models
