/*
 * Gives each way of showing or hiding a step's group its PanelActivator call and its times. Switch
 * chains two fades through the completion of the first, while SwitchOff acts on the group's object
 * directly.
 */
#include "tutorial/TutorialShow.h"

#include "engine/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

using engine::PanelGroup;
using engine::Ref;

void TutorialShow::Show(const Ref<PanelGroup>& group) { PanelActivator::ActivePanel(group); }

void TutorialShow::Hide(const Ref<PanelGroup>& group) { PanelActivator::DeActivePanel(group); }

void TutorialShow::HintIn(const Ref<PanelGroup>& group) {
    // The completion also runs for an empty group, hence the check before the group is used.
    PanelActivator::ActivePanelWithFade(group, kFadeSeconds, 0, [group] {
        if (!group) return;
        group->setInteractable(false);
        group->setBlocksInput(false);
    });
}

void TutorialShow::HintOut(const Ref<PanelGroup>& group) {
    PanelActivator::DeActivePanelWithFade(group, kFadeSeconds, 0, [] {});
}

void TutorialShow::FadeIn(const Ref<PanelGroup>& group, float leadIn) {
    PanelActivator::ActiveTutorialPanel(group, kFadeSeconds, leadIn, [] {});
}

void TutorialShow::FadeOut(const Ref<PanelGroup>& group, std::function<void()> onComplete) {
    PanelActivator::DeActiveTutorialPanel(group, kFadeSeconds, 0, std::move(onComplete));
}

void TutorialShow::Switch(const Ref<PanelGroup>& from, const Ref<PanelGroup>& to) {
    // `to` is captured by value because the fade-out can end after this call has returned; the gap
    // is spent as the lead-in of the second fade.
    FadeOut(from, [to] { PanelActivator::ActiveTutorialPanel(to, kFadeSeconds, kSwitchGapSeconds, [] {}); });
}

void TutorialShow::SwitchOff(const Ref<PanelGroup>& group) {
    if (group) group->gameObject().SetActive(false);
}

}  // namespace Jov
