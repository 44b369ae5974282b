#include "ui/menu/SocialMediaFollowSelectionButton.h"

#include <string>

#include "core/events/groups/UIMenu.h"
#include "core/helpers/WebLink.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/content/SocialMediaFollowRule.h"
#include "models/economy/JovCurrency.h"
#include "ui/framework/UIManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(SocialMediaFollowSelectionButton, engine::Component, socialMediaPrizeImage,
                       socialMediaPrizeValueText, tickImage, followButton);

bool SocialMediaFollowSelectionButton::IsWebAddress(std::string_view link) { return WebLink::IsWebAddress(link); }

void SocialMediaFollowSelectionButton::Set(const std::shared_ptr<M::SocialMediaFollowRule>& rule) {
    if (!rule || !rule->prizeList || rule->prizeList->empty() || !rule->prizeList->front()) return;
    _rule = rule;
    const M::JovCurrency& prize = *rule->prizeList->front();
    if (UIManager::Instance && socialMediaPrizeImage)
        UIManager::Instance->SetCurrencySpriteAsync(prize.CurrencyCode, socialMediaPrizeImage.get());
    if (socialMediaPrizeValueText) {
        UIManager::SetCurrencyText("", prize, socialMediaPrizeValueText.get());
        socialMediaPrizeValueText->setText("+" + socialMediaPrizeValueText->text());
    }
    if (followButton) {
        followButton->onClick.RemoveAllListeners();
        followButton->onClick.AddListener({this, &SocialMediaFollowSelectionButton::Follow});
    }
}

// The prize is the backend's to grant: the balances change when its answer arrives, so a refused or failed
// follow never shows currency the player was not given.
void SocialMediaFollowSelectionButton::Follow() {
    if (!_rule) return;
    Events::UIMenu::SocialMediaFollow.Call(_rule->SocialMediaType);
    // The link is title content: only a web address goes to the system's browser.
    WebLink::Open(_rule->Link.value_or(""));
    SetFollowState(true);
}

void SocialMediaFollowSelectionButton::SetFollowState(bool followed) {
    if (!followed) return;
    _followed = true;
    if (followButton) followButton->gameObject().SetActive(false);
    if (tickImage) tickImage->gameObject().SetActive(true);
}

}  // namespace Jov
