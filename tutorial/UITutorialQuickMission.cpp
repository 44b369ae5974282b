#include "tutorial/UITutorialQuickMission.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/PanelGroup.h"
#include "tutorial/TutorialShow.h"

namespace Jov {

namespace UT = Events::UITutorial;

void UITutorialQuickMission::OnCreated() {
    if (!Instance) Instance = this;
}

void UITutorialQuickMission::OnEnabled() {
    // Hides nothing: its steps span the scene loads.
    _hooks.AddLinked(this, UT::CloseAllPanel, [] { TutorialShow::Hide(nullptr); });
    _hooks.AddLinked(this, UT::ShowGarageCreatedPanel,
                     [this] { TutorialShow::FadeIn(tutorialGarageCreatedPanel, TutorialShow::kGarageCreatedLeadIn); });
    _hooks.AddLinked(this, UT::ShowSelectMissionPanel,
                     [this] { TutorialShow::Switch(tutorialGarageCreatedPanel, tutorialSelectMissionPanel); });
}

void UITutorialQuickMission::OnDisabled() { _hooks.RemoveAll(); }

}  // namespace Jov
