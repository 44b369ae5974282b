/*
 * Turns a catalogue id into what a player sees of a prize, in two steps. Of finds the item in the
 * backend's cached catalogue and picks a sprite key and a text by the shape of its bundle; ShowOn
 * then writes them to the widgets it is given. The prize holds its own copies of the strings, so
 * it does not depend on the catalogue entry afterwards.
 */
#include "liveops/LuckyWheelPrize.h"

#include "backend/PlayFabManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"

namespace Jov {

namespace {

// The name a player reads: the localised text for the catalogue's display name, else the name itself.
std::string NameOf(const std::string& displayName) {
    const LocalizationManager* texts = LocalizationManager::Instance.get();
    return texts ? texts->GetLocalizedString(displayName).value_or(displayName) : displayName;
}

}  // namespace

LuckyWheelPrize LuckyWheelPrize::Of(const std::string& itemId) {
    LuckyWheelPrize prize;
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const platform::backend::CatalogItem* item = backend ? backend->pfEconomy.FindCatalogItem(itemId) : nullptr;
    if (!item) return prize;
    prize.itemClass = item->ItemClass;
    // Currencies win when a bundle also holds items, and only the first entry counts: an amount of
    // 250 gives the text "250".
    if (item->Bundle && !item->Bundle->Currencies.entries.empty()) {
        const auto& [code, amount] = item->Bundle->Currencies.entries.front();
        prize.kind = Kind::Currency;
        prize.spriteKey = code;
        prize.text = std::to_string(amount);
    } else if (item->Bundle && !item->Bundle->ItemIds.empty()) {
        prize.kind = Kind::Items;
        prize.spriteKey = item->Bundle->ItemIds.front();
        prize.text = NameOf(item->DisplayName);
    } else if (item->Bundle) {
        // The text stays empty here, yet ShowOn still writes it, which clears a count left by an
        // earlier prize.
        prize.kind = Kind::Currency;
        prize.spriteKey = itemId;
    } else {
        prize.kind = Kind::Items;
        prize.spriteKey = itemId;
        prize.text = NameOf(item->DisplayName);
    }
    return prize;
}

void LuckyWheelPrize::ShowOn(engine::Image* image, engine::Text* countText) const {
    if (kind == Kind::Unknown) return;
    if (image && UIManager::Instance) UIManager::Instance->SetImageSpriteAsync(spriteKey, image);
    if (countText) countText->setText(text);
}

}  // namespace Jov
