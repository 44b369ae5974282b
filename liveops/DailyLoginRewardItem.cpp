/*
 * Shows one prize of the calendar in a cell and sends the claim when its button is pressed. The
 * panel reuses the same cells for each week, so both Set overloads replace the earlier prize's
 * size, day and listener. SetBoughtFilter and SetClaimButton then set the state; both touch the
 * button's highlight, so the later call wins.
 */
#include "liveops/DailyLoginRewardItem.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UICommon.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/DailyLoginPanel.h"
#include "liveops/DailyLoginPrizeHelper.h"
#include "models/content/DailyLoginPrize.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelEnum.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(DailyLoginRewardItem, engine::Component, ItemId, dayText, itemCount, itemName, itemBackground,
                       itemImage, boughtFilter, claimButton, utcNow);

using Prize = Helper::DailyLoginPrizeHelper;

void DailyLoginRewardItem::Set(const M::JovCurrency& currency, int dayCount) {
    const std::string code(M::ModelEnum::Name(currency.CurrencyCode));
    // The id joins the code and the plain amount, so an amount of 500 ends it in 500; it also
    // becomes the object's name.
    ItemId = code + std::to_string(currency.Amount);
    gameObject().setName(ItemId);
    Prize::SetSprite("daily_login_" + code, itemImage.get());
    if (itemBackground) Prize::SetSprite("daily_login_" + code + "_background", itemBackground.get());
    Prize::SetText(code, itemName.get());
    if (itemCount) itemCount->setText(NumberFloatManager::NumberWithComma(static_cast<float>(currency.Amount)));
    // The cell may have held a truck in the week shown before, so the size is set back even for a
    // currency.
    SetImageSize(kPrizeImageSize);
    SetDayAndListener(dayCount);
}

void DailyLoginRewardItem::Set(const M::DailyLoginPrize& prize, int dayCount) {
    ItemId = prize.ItemId.value_or("");
    gameObject().setName(ItemId);
    if (itemBackground) Prize::SetSprite("daily_login_TC_background", itemBackground.get());
    Prize::SetText(ItemId, itemName.get());
    // For a prize that is not a truck this changes nothing, and the cell keeps its earlier picture
    // and count.
    Prize::SetDailyLoginPrize(prize, itemImage.get(), itemCount.get());
    SetSizeForTruck(prize);
    SetDayAndListener(dayCount);
}

void DailyLoginRewardItem::SetSizeForTruck(const M::DailyLoginPrize& prize) {
    SetImageSize(prize.DailyLoginPrizeType == M::DailyLoginPrizeType::Truck ? kTruckImageSize : kPrizeImageSize);
}

void DailyLoginRewardItem::SetImageSize(float size) {
    // The picture is square: one size serves as both width and height.
    if (auto* rect = itemImage ? itemImage->gameObject().Get<engine::RectTransform>() : nullptr) rect->setSize({size, size});
}

void DailyLoginRewardItem::SetDayAndListener(int dayCount) {
    Prize::SetText("day_key", dayText.get(), " " + std::to_string(dayCount));
    if (!claimButton) return;
    // Set runs again with each change of week; without this, the listeners would pile up and one
    // press would send several claims.
    claimButton->onClick.RemoveAllListeners();
    claimButton->onClick.AddListener({this, &DailyLoginRewardItem::OnClaim});
}

engine::GameObject* DailyLoginRewardItem::ClaimHighlight() const {
    if (!claimButton || claimButton->gameObject().ChildCount() == 0) return nullptr;
    // The highlight is found by position, so it has to stay the button's first child in the scene.
    return claimButton->gameObject().Child(0);
}

void DailyLoginRewardItem::SetBoughtFilter(bool state) {
    if (boughtFilter) boughtFilter->SetActive(state);
    // The highlight goes off for either state, so a cell that is to be claimable needs
    // SetClaimButton(true) after this call.
    if (engine::GameObject* highlight = ClaimHighlight()) highlight->SetActive(false);
}

void DailyLoginRewardItem::SetClaimButton(bool state) {
    if (claimButton) claimButton->setInteractable(state);
    if (engine::GameObject* highlight = ClaimHighlight()) highlight->SetActive(state);
}

void DailyLoginRewardItem::OnClaim() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const DateTime now =
        utcNow ? utcNow() : std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // The date is tested at the press, since a button can be enabled by the day count alone.
    // Without a profile or a recorded claim the press goes through.
    if (!DailyLoginPanel::MayClaim(backend ? backend->pfProfile.profileDailyLogin.get() : nullptr, now)) return;
    // The event carries no day or prize.
    Events::UICommon::DailyLoginRewardClaim.Call();
}

}  // namespace Jov
