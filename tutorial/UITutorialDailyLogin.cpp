/*
 * Shows the daily-login step on its event and fades it out on CloseAllPanel, with both hooks
 * living only between enable and disable.
 */
#include "tutorial/UITutorialDailyLogin.h"

#include "core/events/groups/UITutorial.h"
#include "core/managers/GameManager.h"
#include "engine/ui/PanelGroup.h"
#include "tutorial/TutorialShow.h"

namespace Jov {

void UITutorialDailyLogin::OnEnabled() {
    _hooks.AddLinked(this, Events::UITutorial::ShowDailyLoginPanel, [this] {
        // The showroom is closed before the fade starts; without a GameManager the step still
        // fades in.
        if (GameManager::Instance) GameManager::Instance->CloseShowroom();
        TutorialShow::FadeIn(tutorialDailyLoginPanel, TutorialShow::kDailyLoginLeadIn);
    });
    _hooks.AddLinked(this, Events::UITutorial::CloseAllPanel, [this] { TutorialShow::FadeOut(tutorialDailyLoginPanel); });
}

void UITutorialDailyLogin::OnDisabled() { _hooks.RemoveAll(); }

}  // namespace Jov
