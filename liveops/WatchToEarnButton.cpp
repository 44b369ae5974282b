/*
 * Fills one ladder slot from a placement and switches its parts on and off. Set loads the content,
 * picks the currency look and wires the click, but leaves the slot's state alone, so its caller
 * follows it with one of the three state calls. Look and state are independent: each goes through
 * one private method that switches its own set of parts, and both can be applied again to a reused
 * slot.
 */
#include "liveops/WatchToEarnButton.h"

#include "core/events/groups/UICommon.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/profile/AdPlacementData.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using screen_parts::SetActive;

ENGINE_COPYABLE_DEFINE(WatchToEarnButton, engine::Component, placementName, prizeText, watchText, collectedText,
                       prizeImage, backgroundImageCash, backgroundImageDiamond, itemImage, watchButtonBackgroundCash,
                       watchButtonBackgroundDiamond, watchButtonBackgroundCollected, watchButtonVideoIcon, filterImage,
                       tickImage, watchButton);

void WatchToEarnButton::Set(const M::AdPlacementData& apd) {
    placementName = apd.PlacementName.value_or("");
    gameObject().setName(placementName);
    const std::string rewardName = apd.RewardName.value_or("");
    if (LocalizationManager::Instance && prizeText) LocalizationManager::Instance->SetTextAsync(rewardName, prizeText.get(), "");
    if (UIManager::Instance && itemImage) UIManager::Instance->SetImageSpriteAsync(rewardName, itemImage.get());
    // A name with both words ends in the cash look.
    if (rewardName.find("diamond") != std::string::npos) SetButtonTypeDiamond();
    // A reward name with neither word leaves the look as it was.
    if (rewardName.find("cash") != std::string::npos) SetButtonTypeCash();
    if (!watchButton) return;
    // Set runs again on the same button at each redraw; without clearing the listeners one click
    // would ask for the ad several times.
    watchButton->onClick.RemoveAllListeners();
    // The index is captured by value, so the click does not depend on the placement outliving this
    // call.
    watchButton->onClick.AddListener([index = apd.Index] { Events::UICommon::WatchToEarn.Call(index); });
}

void WatchToEarnButton::SetButtonTypeDiamond() { SetLook(true); }
void WatchToEarnButton::SetButtonTypeCash() { SetLook(false); }

void WatchToEarnButton::SetLook(bool diamond) {
    if (UIManager::Instance && prizeImage) UIManager::Instance->SetImageSpriteAsync(diamond ? "DM" : "CM", prizeImage.get());
    SetActive(backgroundImageDiamond, diamond);
    SetActive(watchButtonBackgroundDiamond, diamond);
    SetActive(backgroundImageCash, !diamond);
    SetActive(watchButtonBackgroundCash, !diamond);
}

void WatchToEarnButton::SetState(bool interactable, bool watched) {
    if (watchButton) watchButton->setInteractable(interactable);
    SetActive(filterImage, watched);
    SetActive(tickImage, watched);
    SetActive(collectedText, watched);
    SetActive(watchButtonBackgroundCollected, watched);
    SetActive(watchText, !watched);
    SetActive(watchButtonVideoIcon, !watched);
}

// Locked differs from available only in that the button takes no click; both show the watch text
// and the video icon, while watched swaps them for the collected parts.
void WatchToEarnButton::SetButtonAvailable() { SetState(true, false); }
void WatchToEarnButton::SetButtonWatched() { SetState(false, true); }
void WatchToEarnButton::SetButtonLocked() { SetState(false, false); }

}  // namespace Jov
