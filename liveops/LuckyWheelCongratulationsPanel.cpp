/*
 * Fills the prize pop-up each time its event is raised and rewires the close button, whose click
 * first refreshes the wheel screen and then raises the same event with false.
 */
#include "liveops/LuckyWheelCongratulationsPanel.h"

#include "core/events/groups/UICommon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/LuckyWheelPrize.h"

namespace Jov {

void LuckyWheelCongratulationsPanel::OnEnabled() {
    _hooks.Add(Events::UICommon::ShowLuckyWheelCongratulationsPanel,
               {this, &LuckyWheelCongratulationsPanel::ShowLuckyWheelCongratulationsPanel});
}

void LuckyWheelCongratulationsPanel::OnDisabled() { _hooks.RemoveAll(); }

// Runs for the fade out too, so the close always carries the prize last shown.
void LuckyWheelCongratulationsPanel::ShowLuckyWheelCongratulationsPanel(bool, const std::string& itemId) {
    LuckyWheelPrize::Of(itemId).ShowOn(rewardImage.get(), rewardCountText.get());
    if (!closeButton) return;
    // The old listener goes first, so repeated shows never stack up closes; the new one keeps its
    // own copy of the id.
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([itemId] {
        Events::UICommon::ShowLuckyPanel.Call();
        Events::UICommon::ShowLuckyWheelCongratulationsPanel.Call(false, itemId);
    });
}

}  // namespace Jov
