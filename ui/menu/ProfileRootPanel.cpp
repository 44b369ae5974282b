/*
 * Runs the profile page through menu events. The opening event switches on the background effects,
 * then asks for the card and the achievements sub-page. Tab buttons do not fade pages themselves:
 * they raise show and hide events, and this class's own handlers for those events do the fading,
 * so a switch raised elsewhere takes the same path. The handlers are connected only while the
 * panel is enabled.
 */
#include "ui/menu/ProfileRootPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "platform/postfx/Blur.h"
#include "presentation/CameraManager.h"
#include "ui/framework/InfoPanel.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

using screen_parts::SetActive;

namespace {

// Both directions use the same duration, so when the tabs switch, one page fades out while the
// other fades in.
void FadeSubPage(const engine::Ref<engine::PanelGroup>& page, bool in) {
    if (in)
        PanelActivator::ActivePanelWithFade(page, ProfileRootPanel::kSubPageFadeSeconds, 0);
    else
        PanelActivator::DeActivePanelWithFade(page, ProfileRootPanel::kSubPageFadeSeconds, 0);
}

}  // namespace

void ProfileRootPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowProfileRootPanel, {this, &ProfileRootPanel::OnShowProfileRootPanel});
    _hooks.Add(Events::UIMenu::ShowTalentsPanel, {this, &ProfileRootPanel::OnShowTalentsPanel});
    _hooks.Add(Events::UIMenu::ShowAchievementsPanel, {this, &ProfileRootPanel::OnShowAchievementsPanel});
    _controls.Click(TalentsButton, {this, &ProfileRootPanel::OnTalentsButton});
    _controls.Click(AchievementsButton, {this, &ProfileRootPanel::OnAchievementsButton});
    _controls.Click(talentInfoButton, {this, &ProfileRootPanel::OnTalentInfoButton});
    _controls.Click(achievementInfoButton, {this, &ProfileRootPanel::OnAchievementInfoButton});
    _controls.Click(backButton, {this, &ProfileRootPanel::OnBackButton});
    // The back key has its own hook list, which OnDisabled must release along with the other two,
    // or a disabled page could still answer the key.
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &ProfileRootPanel::BackButtonClick});
}

void ProfileRootPanel::OnDisabled() {
    _hooks.RemoveAll();
    _backKey.RemoveAll();
    _controls.RemoveAll();
}

void ProfileRootPanel::OnShowProfileRootPanel() {
    if (backgroundParticle) backgroundParticle->SetActive(true);
    // The camera manager, its camera and the blur component may each be absent; the page then
    // opens without the blur.
    engine::Camera* camera = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
    if (auto* blur = camera ? camera->gameObject().Get<platform::postfx::Blur>() : nullptr) blur->setEnabled(true);
    // The top bar answers this event by hiding itself and the main menu behind the page.
    Events::UIMenu::ShowProfilePanel.Call();
    Events::UIMenu::ShowAchievementsPanel.Call(true);
}

void ProfileRootPanel::OnShowTalentsPanel(bool state) { FadeSubPage(TalentsPanel, state); }

void ProfileRootPanel::OnShowAchievementsPanel(bool state) { FadeSubPage(AchievementsPanel, state); }

// The events reach OnShowTalentsPanel and OnShowAchievementsPanel, which start the fades. The
// button looks are set directly afterwards, because those handlers do not touch them.
void ProfileRootPanel::OnTalentsButton() {
    Events::UIMenu::ShowTalentsPanel.Call(true);
    Events::UIMenu::ShowAchievementsPanel.Call(false);
    SetTabLooks(true);
}

void ProfileRootPanel::OnAchievementsButton() {
    Events::UIMenu::ShowAchievementsPanel.Call(true);
    Events::UIMenu::ShowTalentsPanel.Call(false);
    SetTabLooks(false);
}

// The four images form two pairs with opposite states: true activates the talents button's active
// image and the achievements button's passive one, and deactivates the other two.
void ProfileRootPanel::SetTabLooks(bool talents) {
    SetActive(talentButtonActive, talents);
    SetActive(talentButtonPassive, !talents);
    SetActive(achievementsButtonActive, !talents);
    SetActive(achievementsButtonPassive, talents);
}

void ProfileRootPanel::OnTalentInfoButton() {
    if (talentInfoPanel) talentInfoPanel->SetInfo("profile_talent_info_header", "profile_talent_info_description");
}

void ProfileRootPanel::OnAchievementInfoButton() {
    if (achievementInfoPanel)
        achievementInfoPanel->SetInfo("profile_achievement_info_header", "profile_achievement_info_description");
}

// The page does not close itself but hands the return to the menu manager; without one the click
// does nothing.
void ProfileRootPanel::OnBackButton() {
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->BackToMenuFromProfile();
}

// The opacity is compared with exactly 0, so a page still fading at 0.05 counts as visible. Firing
// the button sends the key through the same click path as a tap, ending in OnBackButton.
void ProfileRootPanel::BackButtonClick() {
    if (canvasGroup && canvasGroup->opacity() != 0.f && backButton) backButton->Fire();
}

// Pages are hidden directly rather than through the show events, so listeners to those events are
// not told. TruckSelectPanel is not in this list and keeps its state.
void ProfileRootPanel::HideAllPanels() {
    for (const auto* page : {&TalentsPanel, &AchievementsPanel, &PopUpBasePanel, &UpgradeTalentPopUpPanel})
        PanelActivator::DeActivePanel(*page);
}

ENGINE_COPYABLE_DEFINE(ProfileRootPanel, JovPanel, backButton, backgroundParticle, TalentsButton, talentButtonPassive,
                       talentButtonActive, AchievementsButton, achievementsButtonPassive, achievementsButtonActive,
                       TalentsPanel, AchievementsPanel, TruckSelectPanel, PopUpBasePanel, UpgradeTalentPopUpPanel,
                       talentInfoButton, talentInfoPanel, achievementInfoButton, achievementInfoPanel,
                       talentButtonRedDot);

}  // namespace Jov
