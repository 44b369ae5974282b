/*
 * Writes one prize line from an item or a currency through the overloads of Set, and marks it
 * separately as reached or locked. Names come from the localization manager; without it an item's
 * text stays as it was and a currency shows just its amount.
 */
#include "liveops/VipPrizeItem.h"

#include <string>

#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/content/VIPPrize.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelEnum.h"
#include "platform/uieffects/UIShiny.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void VipPrizeItem::Set(const M::VIPPrize& prize) {
    if (explanationText && LocalizationManager::Instance)
        LocalizationManager::Instance->SetTextAsync(prize.ItemId.value_or(""), explanationText.get(), "");
}

void VipPrizeItem::Set(const M::JovCurrency& currency) {
    if (!explanationText) return;
    // The amount goes in first because the name is added to it: 500 gives "500 " and then the
    // name.
    explanationText->setText(std::to_string(currency.Amount) + " ");
    if (LocalizationManager::Instance)
        LocalizationManager::Instance->AddTextAsync(std::string(M::ModelEnum::Name(currency.CurrencyCode)),
                                                    explanationText.get());
}

void VipPrizeItem::SetLockedImage(bool reached) {
    if (reached && explanationText) explanationText->setColor(engine::Color::white());
    if (lockedImage) lockedImage->gameObject().SetActive(!reached);
    if (!tickImage) return;
    tickImage->gameObject().SetActive(reached);
    // Read after the switch above, since that switch decides whether the tick can be active at
    // all.
    if (!tickImage->gameObject().activeInHierarchy()) return;
    auto* shine = tickImage->gameObject().Get<platform::uieffects::UIShiny>();
    if (!shine) return;
    if (reached) {
        shine->loop = true;
        shine->Play();
    } else {
        shine->Stop();
    }
}

}  // namespace Jov
