/*
 * Fills the reward pop-up and reports its close button, both through events. The event that
 * carries the rewarded placement is also handled by the ladder screen, which does the fading, so
 * neither class calls the other.
 */
#include "liveops/WatchToEarnCongratulationsPanel.h"

#include "core/events/groups/UICommon.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/profile/AdPlacementData.h"
#include "ui/framework/UIManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(WatchToEarnCongratulationsPanel, JovPanel, rewardImage, rewardCountText, closeButton);

void WatchToEarnCongratulationsPanel::OnEnabled() {
    // The handlers last only from enable to disable, so the event fills this pop-up only while it
    // is enabled.
    _hooks.Add(Events::UICommon::ShowWatchToEarnCongratulationsPanel,
               {this, &WatchToEarnCongratulationsPanel::ShowWatchToEarnCongratulationsPanel});
    _controls.Click(closeButton, {this, &WatchToEarnCongratulationsPanel::OnCloseButton});
}

void WatchToEarnCongratulationsPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void WatchToEarnCongratulationsPanel::ShowWatchToEarnCongratulationsPanel(M::AdPlacementData& apd) {
    const std::string rewardName = apd.RewardName.value_or("");
    if (LocalizationManager::Instance && rewardCountText)
        LocalizationManager::Instance->SetTextAsync(rewardName, rewardCountText.get(), "");
    if (UIManager::Instance && rewardImage) UIManager::Instance->SetImageSpriteAsync(rewardName, rewardImage.get());
}

// Hides nothing itself; the ladder screen's handler for this event fades the pop-up out.
void WatchToEarnCongratulationsPanel::OnCloseButton() { Events::UICommon::CloseWatchToEarnCongratulationsPanel.Call(); }

}  // namespace Jov
