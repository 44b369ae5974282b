/*
 * Fills the congratulations pop-up from the day carried by the claim event. The same event serves
 * for opening and closing: the close button raises it again with false, which refills this panel
 * while the calendar fades it out. The hook and the close listener live only while the panel is
 * enabled.
 */
#include "liveops/DailyLoginCongratulationsPanel.h"

#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UICommon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/DailyLoginPrizeHelper.h"
#include "models/content/DailyLoginData.h"
#include "models/content/DailyLoginPrize.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelEnum.h"
#include "models/profile/ProfileDailyLogin.h"
#include "ui/framework/JovUIButton.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(DailyLoginCongratulationsPanel, JovPanel, dayText, itemCount, itemName, itemBackground, itemImage,
                       closeButton);

using Prize = Helper::DailyLoginPrizeHelper;

void DailyLoginCongratulationsPanel::OnEnabled() {
    _hooks.Add(Events::UICommon::ShowDailyLoginRewardClaimPanel,
               {this, &DailyLoginCongratulationsPanel::ShowDailyLoginRewardClaimPanel});
}

void DailyLoginCongratulationsPanel::OnDisabled() {
    _hooks.RemoveAll();
    if (closeButton) closeButton->onClick.RemoveAllListeners();
}

// The state is ignored on purpose of the shared event: closing refills the same day, so the
// content stays the same during the fade.
void DailyLoginCongratulationsPanel::ShowDailyLoginRewardClaimPanel(bool, M::DailyLoginData& day) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& profile = backend ? backend->pfProfile.profileDailyLogin : nullptr;
    // The number is the player's claimed-day count from the profile, not a field of the day passed
    // in; without a profile it is 0.
    Prize::SetText("day_key", dayText.get(), " " + std::to_string(profile ? profile->DailyLoginCount : 0));
    // Currencies are filled before items, so on a day with both, the item's name and background
    // replace the currency's.
    if (day.prizeCurrencyList)
        for (const auto& currency : *day.prizeCurrencyList) {
            if (!currency) continue;
            const std::string code(M::ModelEnum::Name(currency->CurrencyCode));
            Prize::SetSprite("daily_login_" + code, itemImage.get());
            if (itemCount) itemCount->setText(std::to_string(currency->Amount));
            Prize::SetText(code, itemName.get());
            if (itemBackground) Prize::SetSprite("daily_login_" + code + "_background", itemBackground.get());
        }
    if (day.prizeList)
        for (const auto& prize : *day.prizeList) {
            if (!prize) continue;
            // This changes the picture and count only for a truck; the name and background below
            // are set for every item prize.
            Prize::SetDailyLoginPrize(*prize, itemImage.get(), itemCount.get());
            Prize::SetText(prize->ItemId.value_or(""), itemName.get());
            if (itemBackground) Prize::SetSprite("daily_login_TC_background", itemBackground.get());
        }
    if (!closeButton) return;
    // The panel is filled again on each event, so the old listener must go first; otherwise one
    // press would raise the close several times, also for earlier days.
    closeButton->onClick.RemoveAllListeners();
    // The close names the day it closes; the copy outlives the event's argument.
    closeButton->onClick.AddListener([shown = std::make_shared<M::DailyLoginData>(day)] {
        Events::UICommon::ShowDailyLoginRewardClaimPanel.Call(false, *shown);
    });
}

}  // namespace Jov
