#include "tutorial/UITutorialDailyLogin.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/PanelGroup.h"
#include "tutorial/TutorialShow.h"

namespace Jov {

void UITutorialDailyLogin::OnEnabled() {
    _hooks.AddLinked(this, Events::UITutorial::CloseAllPanel, [this] { TutorialShow::FadeOut(tutorialDailyLoginPanel); });
}

void UITutorialDailyLogin::OnDisabled() { _hooks.RemoveAll(); }

}  // namespace Jov
