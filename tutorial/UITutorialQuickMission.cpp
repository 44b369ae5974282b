/*
 * Moves the tutorial from the created garage through mission selection to the first driving steps.
 * Each listener names both the step it leaves and the step it enters, so the chain works only if
 * the events arrive in that order; no current step is stored. The one piece of state is
 * mirrorOpenCount, which decides whether the mirror step appears.
 */
#include "tutorial/UITutorialQuickMission.h"

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "engine/ui/PanelGroup.h"
#include "tutorial/TutorialShow.h"

namespace Jov {

namespace UT = Events::UITutorial;

void UITutorialQuickMission::OnCreated() {
    // A later part leaves the registered one in place and still works through its own hooks.
    if (!Instance) Instance = this;
}

void UITutorialQuickMission::OnEnabled() {
    // Hides nothing: its steps span the scene loads.
    _hooks.AddLinked(this, UT::CloseAllPanel, [] { TutorialShow::Hide(nullptr); });
    _hooks.AddLinked(this, UT::ShowGarageCreatedPanel,
                     [this] { TutorialShow::FadeIn(tutorialGarageCreatedPanel, TutorialShow::kGarageCreatedLeadIn); });
    _hooks.AddLinked(this, UT::ShowSelectMissionPanel,
                     [this] { TutorialShow::Switch(tutorialGarageCreatedPanel, tutorialSelectMissionPanel); });
    _hooks.AddLinked(this, UT::ShowModeSelectionPanel,
                     [this] { TutorialShow::Switch(tutorialSelectMissionPanel, tutorialSelectQuickMissionPanel); });
    _hooks.AddLinked(this, UT::ShowMissionListPanel, [this] {
        TutorialShow::Switch(tutorialSelectQuickMissionPanel, tutorialSelectMissionFromListPanel);
    });
    _hooks.AddLinked(this, UT::ShowStartMissionPanel,
                     [this] { TutorialShow::Switch(tutorialSelectMissionFromListPanel, tutorialStartMissionPanel); });
    // The menu part of the chain ends here with an immediate hide; the next step waits for its own
    // event, so nothing is switched to.
    _hooks.AddLinked(this, Events::UIMenu::StartQuickMission, [this] { TutorialShow::Hide(tutorialStartMissionPanel); });
    _hooks.AddLinked(this, UT::ShowStartEngineButtonPanel,
                     [this] { TutorialShow::FadeIn(tutorialStartEnginePanel, TutorialShow::kStartEngineLeadIn); });
    _hooks.AddLinked(this, UT::ShowTruckControlPanel,
                     [this] { TutorialShow::Switch(tutorialStartEnginePanel, tutorialTruckControlPanel); });
    _hooks.AddLinked(this, UT::CloseTruckControlPanel, [this] { TutorialShow::FadeOut(tutorialTruckControlPanel); });
    _hooks.AddLinked(this, UT::ShowUseMirrorPanel, [this] {
        // The count must already be 1 when this event fires, so the near report has to come first.
        // Reports of near, far, near give 1, 1, 2: the step can appear after the first two, but no
        // longer after the third.
        if (mirrorOpenCount == 1) TutorialShow::FadeIn(tutorialUseMirrorPanel, TutorialShow::kSwitchGapSeconds);
    });
    _hooks.AddLinked(this, UT::CloseUseMirrorPanel, [this] { TutorialShow::FadeOut(tutorialUseMirrorPanel); });
    _hooks.AddLinked(this, Events::GamePlay::TrailerDistancePlayer, [this](bool near) {
        if (near) ++mirrorOpenCount;
    });
}

void UITutorialQuickMission::OnDisabled() { _hooks.RemoveAll(); }

}  // namespace Jov
