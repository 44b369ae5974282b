/*
 * Chains the talent-upgrade steps through events: a step's show event checks its references,
 * records the step and sets its text or plays its animations, and a click on its button raises the
 * show event of the next step. The path runs from the profile settings to the upgrade, the
 * confirmation and the way back to the menu, whose click raises the showroom step. The click
 * handlers use no member of their step, only static events and the menu singleton.
 */
#include "tutorial/TalentUpSteps.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/Button.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace UT = Events::UITutorial;

void TutorialOpenProfileSettingsPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowProfileSettingsPanel, [this] {
        // Each pair holds a field name and whether it is missing, so true marks an unset
        // reference. Nothing here depends on the outcome: the step is recorded and played either
        // way.
        NoteMissing("TutorialOpenProfileSettingsPanel", {{"openProfileSettingsText", !openProfileSettingsText},
                                                         {"openProfileSettingsButton", !openProfileSettingsButton},
                                                         {"animationList", AnimationListIncomplete()}});
        SetText("tutorial_profile_settings_description", openProfileSettingsText);
        Record(TutorialLocalState::ProfileSettings);
        PlayAnimation();
    });
    _controls.Click(openProfileSettingsButton, engine::Delegate<>::Linked(this, [] {
        // The next step's event goes out before the menu is tested, so the tutorial moves on even
        // when there is no menu manager to open the profile page.
        UT::ShowUpgradeTalentPanel.Call();
        if (UIManagerMenu::Instance) UIManagerMenu::Instance->OpenProfilePanel();
    }));
}

void TutorialOpenTalentPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowOpenTalentPanel, [this] {
        NoteMissing("TutorialOpenTalentPanel",
                    {{"openTalentsText", !openTalentsText}, {"openTalentsButton", !openTalentsButton}});
        SetText("tutorial_open_talent_page_description", openTalentsText);
        Record(TutorialLocalState::TalentPage);
    });
    _controls.Click(openTalentsButton, engine::Delegate<>::Linked(this, [] { UT::ShowUpgradeTalentPanel.Call(); }));
}

void TutorialUpgradeTalentPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowUpgradeTalentPanel, [this] {
        NoteMissing("TutorialUpgradeTalentPanel",
                    {{"upgradeTalentText", !upgradeTalentText}, {"upgradeTalentButton", !upgradeTalentButton}});
        SetText("tutorial_upgrade_talent_description", upgradeTalentText);
        Record(TutorialLocalState::UpgradeTalent);
    });
    _controls.Click(upgradeTalentButton, engine::Delegate<>::Linked(this, [] { UT::ShowConfirmTalentPanel.Call(); }));
}

// The upgradeTalentButton used here is this panel's own field, separate from the one of the same
// name in TutorialUpgradeTalentPanel; each must be set in its own right.
void TutorialConfirmTalentUpgradePanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowConfirmTalentPanel, [this] {
        NoteMissing("TutorialConfirmTalentUpgradePanel",
                    {{"upgradeTalentButton", !upgradeTalentButton}, {"animationList", AnimationListIncomplete()}});
        Record(TutorialLocalState::Confirm);
        PlayAnimation();
    });
    _controls.Click(upgradeTalentButton, engine::Delegate<>::Linked(this, [] { UT::ShowBackMenuPanel.Call(); }));
}

void TutorialBackMenuFromTalentPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowBackMenuPanel, [this] {
        NoteMissing("TutorialBackMenuFromTalentPanel", {{"backMenuText", !backMenuText},
                                                        {"backMenuButton", !backMenuButton},
                                                        {"animationList", AnimationListIncomplete()}});
        SetText("tutorial_back_main_menu_description", backMenuText);
        Record(TutorialLocalState::BackMenu);
        PlayAnimation();
    });
    _controls.Click(backMenuButton, engine::Delegate<>::Linked(this, [] {
        // The showroom step is raised first and the profile page left second; without a menu
        // manager only the step changes.
        UT::ShowOpenShowroomPanel.Call();
        if (UIManagerMenu::Instance) UIManagerMenu::Instance->BackToMenuFromProfile();
    }));
}

}  // namespace Jov
