#include "liveops/DailyLoginCongratulationsPanel.h"

#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UICommon.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/DailyLoginPrizeHelper.h"
#include "models/content/DailyLoginData.h"
#include "models/content/DailyLoginPrize.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelEnum.h"
#include "models/profile/ProfileDailyLogin.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/UIManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(DailyLoginCongratulationsPanel, JovPanel, dayText, itemCount, itemName, itemBackground, itemImage,
                       closeButton);

namespace {

void SetSprite(const std::string& key, const engine::Ref<engine::Image>& image) {
    if (image && UIManager::Instance) UIManager::Instance->SetImageSpriteAsync(key, image.get());
}

void SetLocalized(const std::string& key, const engine::Ref<engine::Text>& text, const std::string& suffix = "") {
    if (text && LocalizationManager::Instance) LocalizationManager::Instance->SetTextAsync(key, text.get(), suffix);
}

}  // namespace

void DailyLoginCongratulationsPanel::OnEnabled() {
    _hooks.Add(Events::UICommon::ShowDailyLoginRewardClaimPanel,
               {this, &DailyLoginCongratulationsPanel::ShowDailyLoginRewardClaimPanel});
}

void DailyLoginCongratulationsPanel::OnDisabled() {
    _hooks.RemoveAll();
    if (closeButton) closeButton->onClick.RemoveAllListeners();
}

void DailyLoginCongratulationsPanel::ShowDailyLoginRewardClaimPanel(bool, M::DailyLoginData& day) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& profile = backend ? backend->pfProfile.profileDailyLogin : nullptr;
    SetLocalized("day_key", dayText, " " + std::to_string(profile ? profile->DailyLoginCount : 0));
    if (day.prizeCurrencyList)
        for (const auto& currency : *day.prizeCurrencyList) {
            if (!currency) continue;
            const std::string code(M::ModelEnum::Name(currency->CurrencyCode));
            SetSprite("daily_login_" + code, itemImage);
            if (itemCount) itemCount->setText(std::to_string(currency->Amount));
            SetLocalized(code, itemName);
            if (itemBackground) SetSprite("daily_login_" + code + "_background", itemBackground);
        }
    if (day.prizeList)
        for (const auto& prize : *day.prizeList) {
            if (!prize) continue;
            Helper::DailyLoginPrizeHelper::SetDailyLoginPrize(*prize, itemImage.get(), itemCount.get());
            SetLocalized(prize->ItemId.value_or(""), itemName);
            if (itemBackground) SetSprite("daily_login_TC_background", itemBackground);
        }
    if (!closeButton) return;
    closeButton->onClick.RemoveAllListeners();
    // The close names the day it closes; the copy outlives the event's argument.
    closeButton->onClick.AddListener([shown = std::make_shared<M::DailyLoginData>(day)] {
        Events::UICommon::ShowDailyLoginRewardClaimPanel.Call(false, *shown);
    });
}

}  // namespace Jov
