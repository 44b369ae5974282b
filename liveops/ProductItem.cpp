/*
 * Fills one shop entry and runs its shine. A derived item calls Bind with its entry's data, as
 * often as the list is rebuilt, while the shine is a single routine begun in OnStarted that loops
 * beside it.
 */
#include "liveops/ProductItem.h"

#include "core/helpers/NumberFloatManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/economy/JovCurrency.h"
#include "platform/uieffects/UIShiny.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/UIManager.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(ProductItem, engine::Component, ItemId, productName, productImage, productGivenValueText,
                       productPriceText, productPriceImage, productBackground, buyButton, scaleValue, scaleDuration,
                       restartTime);

void ProductItem::OnStarted() { StartRoutine(Shine()); }

engine::Routine ProductItem::Shine() {
    // With waits of 2 and 5 seconds the shine comes at about 2, 7 and 12 seconds of game time.
    co_await engine::Wait::GameSeconds(kFirstShineSeconds);
    for (;;) {
        Effect();
        co_await engine::Wait::GameSeconds(kShineEverySeconds);
    }
}

void ProductItem::Effect() {
    // An item off show only misses this turn; the loop goes on to its next wait.
    if (!gameObject().activeInHierarchy() || !productBackground) return;
    if (auto* shine = productBackground->gameObject().Get<platform::uieffects::UIShiny>()) shine->Play();
}

void ProductItem::Bind(const std::string& itemId, const std::string& nameKey, std::uint32_t amount,
                       const MAVO3::Server::Domain::Models::JovCurrency& price, engine::Delegate<> buy) {
    ItemId = itemId;
    gameObject().setName(itemId);
    if (LocalizationManager::Instance && productName) LocalizationManager::Instance->SetTextAsync(nameKey, productName.get(), "");
    if (UIManager::Instance && productImage) UIManager::Instance->SetImageSpriteAsync(nameKey, productImage.get());
    if (productGivenValueText) productGivenValueText->setText(NumberFloatManager::NumberWithComma(amount));
    if (UIManager::Instance && productPriceImage) UIManager::Instance->SetCurrencySpriteAsync(price.CurrencyCode, productPriceImage.get());
    // Called on the class, so unlike the two picture requests it does not depend on a UIManager
    // instance.
    UIManager::SetCurrencyText(itemId, price, productPriceText.get());
    // A reused item still carries the earlier entry's listener; left on, one tap would start both
    // purchases.
    _buy.RemoveAll();
    _buy.Click(buyButton, std::move(buy));
}

}  // namespace Jov
