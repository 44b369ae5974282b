/*
 * Ends the tutorial at the daily-login page. The show event sets the text, records the step and
 * plays its animations; a press on the claim button closes the tutorial panels, raises the reward
 * claim, records the tutorial as done and flags the page as used by it.
 */
#include "tutorial/TutorialDailyLoginPanel.h"

#include "core/events/groups/UICommon.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "liveops/DailyLoginPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

void TutorialDailyLoginPanel::AddHandlers() {
    _hooks.Add(Events::UITutorial::ShowDailyLoginPanel, {this, &TutorialDailyLoginPanel::OnShow});
    _controls.Click(claimButton, {this, &TutorialDailyLoginPanel::OnClaim});
}

void TutorialDailyLoginPanel::OnShow() {
    NoteMissing("TutorialDailyLoginPanel", {{"claimButton", !claimButton},
                                            {"claimText", !claimText},
                                            {"animationList", AnimationListIncomplete()}});
    SetText("tutorial_daily_login_description", claimText);
    Record(TutorialLocalState::DailyLogin);
    PlayAnimation();
}

void TutorialDailyLoginPanel::OnClaim() {
    Events::UITutorial::CloseAllPanel.Call();
    Events::UICommon::DailyLoginRewardClaim.Call();
    Record(TutorialLocalState::Done);
    // The page's back then leaves the showroom too.
    const UIManagerMenu* menu = UIManagerMenu::Instance.get();
    // The menu, its panel object or the component on it may each be absent; then only the flag is
    // skipped, as the claim has already been raised.
    if (auto* page = menu && menu->dailyLoginPanel ? menu->dailyLoginPanel->Get<DailyLoginPanel>() : nullptr)
        page->tutorial = true;
}

}  // namespace Jov
