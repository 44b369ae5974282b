/*
 * Guides the truck purchase from the showroom to the closing step, one event per step. The path
 * forks at the selection, where a European and an American step both follow the showroom step, and
 * joins again in OnShowBuyTruck. The fork is not stored anywhere: it is read back from which
 * selection group accepts touches.
 */
#include "tutorial/UITutorialTruckBuy.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/PanelGroup.h"
#include "tutorial/TutorialShow.h"

namespace Jov {

namespace UT = Events::UITutorial;

void UITutorialTruckBuy::OnEnabled() {
    _hooks.AddLinked(this, UT::ShowOpenShowroomPanel,
                     [this] { TutorialShow::FadeIn(tutorialOpenShowroomPanel, TutorialShow::kOpenShowroomLeadIn); });
    _hooks.AddLinked(this, UT::ShowSelectTruckEuropePanel,
                     [this] { TutorialShow::Switch(tutorialOpenShowroomPanel, tutorialSelectTruckEuropePanel); });
    _hooks.AddLinked(this, UT::ShowSelectTruckAmericaPanel,
                     [this] { TutorialShow::Switch(tutorialOpenShowroomPanel, tutorialSelectTruckAmericaPanel); });
    _hooks.AddLinked(this, UT::ShowBuyTruckPanel, [this] { OnShowBuyTruck(); });
    // The event carries a string, so the listener must accept it, but the switch does not depend
    // on it.
    _hooks.AddLinked(this, UT::ShowBuyTruckConfirmPanel, [this](const std::string&) {
        TutorialShow::Switch(tutorialBuyTruckPanel, tutorialBuyTruckConfirmPanel);
    });
    _hooks.AddLinked(this, UT::ShowBuyTruckClosePanel,
                     [this] { TutorialShow::Switch(tutorialBuyTruckConfirmPanel, tutorialBuyTruckClosePanel); });
    // The daily-login part shows its own step.
    _hooks.AddLinked(this, UT::ShowDailyLoginPanel, [this] { TutorialShow::FadeOut(tutorialBuyTruckClosePanel); });
}

void UITutorialTruckBuy::OnDisabled() { _hooks.RemoveAll(); }

// If neither selection group is set and interactable, nothing is switched and the buy step stays
// hidden. The null test comes first in each condition because interactable is called through the
// reference.
void UITutorialTruckBuy::OnShowBuyTruck() {
    // Either selection step leads here: the one shown is the one taking touches.
    if (tutorialSelectTruckEuropePanel && tutorialSelectTruckEuropePanel->interactable())
        TutorialShow::Switch(tutorialSelectTruckEuropePanel, tutorialBuyTruckPanel);
    if (tutorialSelectTruckAmericaPanel && tutorialSelectTruckAmericaPanel->interactable())
        TutorialShow::Switch(tutorialSelectTruckAmericaPanel, tutorialBuyTruckPanel);
}

}  // namespace Jov
