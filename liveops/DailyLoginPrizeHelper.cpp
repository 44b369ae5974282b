/*
 * Finds the look of an item prize by its id in the backend's catalogue and requests its picture,
 * and wraps the picture and text requests for the other daily-login classes. SetDailyLoginPrize
 * does the lookup and passes the mapped entry to SetProperties, which changes the parts only for a
 * truck.
 */
#include "liveops/DailyLoginPrizeHelper.h"

#include "backend/PlayFabManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/content/DailyLoginPrize.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/IEconomyItem.h"
#include "ui/framework/UIManager.h"

namespace Jov::Helper {

namespace M = MAVO3::Server::Domain::Models;

void DailyLoginPrizeHelper::SetDailyLoginPrize(const M::DailyLoginPrize& prize, engine::Image* image, engine::Text* count) {
    const std::string itemId = prize.ItemId.value_or("");
    // The entry starts without items and is filled only when the catalogue has the id; otherwise
    // SetProperties finds nothing in it and returns.
    M::EconomyItem<M::IEconomyItem> entry(itemId, {});
    if (PlayFabManager* backend = PlayFabManager::Instance.get())
        if (const auto* item = backend->pfEconomy.FindCatalogItem(itemId))
            backend->pfEconomy.MapIEconomyItemHelper(entry, *item);
    SetProperties(entry, prize, count, image);
}

void DailyLoginPrizeHelper::SetProperties(const M::EconomyItem<M::IEconomyItem>& entry, const M::DailyLoginPrize&,
                                          engine::Text* count, engine::Image* image) {
    if (!entry.EconomyItemList || entry.EconomyItemList->empty()) return;
    // Only the first mapped item is looked at, and it gives null when it is not a truck.
    const auto truck = M::AsEconomyKind<M::EconomyTruck>(entry.EconomyItemList->front());
    if (!truck) return;
    // The cell or pop-up may still show an amount from an earlier prize, so the count is emptied.
    if (count) count->setText("");
    SetSprite(truck->ItemId.value_or(""), image);
}

void DailyLoginPrizeHelper::SetSprite(const std::string& key, engine::Image* image) {
    if (image && UIManager::Instance) UIManager::Instance->SetImageSpriteAsync(key, image);
}

void DailyLoginPrizeHelper::SetText(const std::string& key, engine::Text* text, const std::string& suffix) {
    if (text && LocalizationManager::Instance) LocalizationManager::Instance->SetTextAsync(key, text, suffix);
}

}  // namespace Jov::Helper
