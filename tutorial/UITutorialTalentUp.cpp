/*
 * Leads through the talent upgrade by fading in one step per event and retiring the one before it.
 * The events must come in the order of the hooks below, since each listener names its predecessor
 * instead of looking up what is showing.
 */
#include "tutorial/UITutorialTalentUp.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/PanelGroup.h"
#include "tutorial/TutorialShow.h"

namespace Jov {

namespace UT = Events::UITutorial;

void UITutorialTalentUp::OnEnabled() {
    _hooks.AddLinked(this, UT::ShowProfileSettingsPanel, [this] {
        TutorialShow::FadeIn(tutorialProfileSettingsPanel, TutorialShow::kProfileSettingsLeadIn);
    });
    _hooks.AddLinked(this, UT::ShowUpgradeTalentPanel, [this] {
        // SwitchOff replaces the usual Switch because this step must not return; the gap is then
        // passed to FadeIn by hand.
        TutorialShow::SwitchOff(tutorialProfileSettingsPanel);
        TutorialShow::FadeIn(tutorialUpgradeTalentPanel, TutorialShow::kSwitchGapSeconds);
    });
    _hooks.AddLinked(this, UT::ShowConfirmTalentPanel,
                     [this] { TutorialShow::Switch(tutorialUpgradeTalentPanel, tutorialConfirmTalentPanel); });
    _hooks.AddLinked(this, UT::ShowBackMenuPanel,
                     [this] { TutorialShow::Switch(tutorialConfirmTalentPanel, tutorialBackMenuPanel); });
    _hooks.AddLinked(this, UT::ShowOpenShowroomPanel, [this] {
        TutorialShow::SwitchOff(tutorialBackMenuPanel);
        // Repeated here so that the profile-settings step is also retired when the upgrade step
        // was never reached.
        TutorialShow::SwitchOff(tutorialProfileSettingsPanel);
    });
}

void UITutorialTalentUp::OnDisabled() { _hooks.RemoveAll(); }

}  // namespace Jov
