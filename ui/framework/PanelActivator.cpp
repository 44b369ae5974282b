/*
 * Shows and hides panel groups, either at once or with a fade. The instant calls set opacity and
 * both input switches together. The fades first deal with a missing group, set any switches that
 * must change right away, and then hand the rest to one shared tween helper. That helper runs an
 * optional finishing step on the group and after it the caller's callback. The variants differ in
 * clock, in when the switches change, and in whether the panel's scale moves too.
 */
#include "ui/framework/PanelActivator.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/GroupFade.h"

namespace Jov {

using engine::PanelGroup;
using engine::Ref;

namespace {

// Real time keeps a fade running while the game is paused; game time stands still with it.
enum class Clock { Game, Real };

void SwitchesOn(PanelGroup& group) {
    group.setInteractable(true);
    group.setBlocksInput(true);
}

void SwitchesOff(PanelGroup& group) {
    group.setInteractable(false);
    group.setBlocksInput(false);
}

// The callback of a fade whose group is missing runs now, inside the call; true when that happened.
bool RanForMissingGroup(const Ref<PanelGroup>& group, const std::function<void()>& onComplete) {
    if (group) return false;
    if (onComplete) onComplete();
    return true;
}

// The opacity tween of one fade; `finish` is its completion step before the caller's callback.
void Fade(const Ref<PanelGroup>& group, float end, float duration, float delay, Clock clock,
          const engine::Curve* curve, std::function<void(PanelGroup&)> finish, std::function<void()> onComplete) {
    engine::Tween tween = GroupFade::To(group, end, duration)
                              .SetDelay(delay)
                              .SetUpdate(clock == Clock::Real)
                              .SetLink(&group->gameObject());
    // Without a curve the tween keeps its default easing.
    if (curve) tween.SetEase(*curve);
    // The finishing step comes first, so the caller's callback already sees the switches in their
    // final state. An empty step is skipped, which leaves the switches as they are.
    tween.OnComplete([group, finish = std::move(finish), onComplete = std::move(onComplete)] {
        if (group && finish) finish(*group);
        if (onComplete) onComplete();
    });
}

// The OutBack ease runs a little past the end scale before settling on it, which gives the pop.
engine::Tween PopScale(const Ref<PanelGroup>& group, float end, float duration, float delay) {
    return engine::Tween::Scale(&group->gameObject().transform(), {end, end, end}, duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .SetLink(&group->gameObject());
}

}  // namespace

void PanelActivator::ActivePanel(const Ref<PanelGroup>& canvasGroup) {
    // Unlike the fades, the instant calls take no callback, so a missing group simply ends the
    // call.
    if (!canvasGroup) return;
    canvasGroup->setOpacity(1);
    SwitchesOn(*canvasGroup);
}

void PanelActivator::DeActivePanel(const Ref<PanelGroup>& canvasGroup) {
    if (!canvasGroup) return;
    canvasGroup->setOpacity(0);
    SwitchesOff(*canvasGroup);
}

void PanelActivator::ActivePanelWithFade(const Ref<PanelGroup>& canvasGroup, float duration, float delay,
                                         std::function<void()> onComplete, const engine::Curve* animCurveFade) {
    // This check must come before the group is used and before the callback is moved into the
    // tween. When it returns true the callback has already run and must not run again.
    if (RanForMissingGroup(canvasGroup, onComplete)) return;
    // The switches go on in the finishing step, so the panel becomes usable only once it is fully
    // shown.
    Fade(canvasGroup, 1, duration, delay, Clock::Real, animCurveFade, SwitchesOn, std::move(onComplete));
}

void PanelActivator::DeActivePanelWithFade(const Ref<PanelGroup>& canvasGroup, float duration, float delay,
                                           std::function<void()> onComplete, const engine::Curve* animCurveFade) {
    if (RanForMissingGroup(canvasGroup, onComplete)) return;
    // Off before the delay starts to count, so the panel refuses input through both the delay and
    // the fade.
    SwitchesOff(*canvasGroup);
    Fade(canvasGroup, 0, duration, delay, Clock::Real, animCurveFade, nullptr, std::move(onComplete));
}

void PanelActivator::ActivePanelWithFadeNonBlock(const Ref<PanelGroup>& canvasGroup, float duration, float delay,
                                                 std::function<void()> onComplete) {
    if (RanForMissingGroup(canvasGroup, onComplete)) return;
    // No finishing step here or in the matching fade out: only the opacity changes, and a group
    // faded to 0 this way keeps whatever switches it had.
    Fade(canvasGroup, 1, duration, delay, Clock::Game, nullptr, nullptr, std::move(onComplete));
}

void PanelActivator::DeActivePanelWithFadeNonBlock(const Ref<PanelGroup>& canvasGroup, float duration, float delay,
                                                   std::function<void()> onComplete) {
    if (RanForMissingGroup(canvasGroup, onComplete)) return;
    Fade(canvasGroup, 0, duration, delay, Clock::Game, nullptr, nullptr, std::move(onComplete));
}

void PanelActivator::ActivePopUpWithEffect(const Ref<PanelGroup>& canvasGroup, float duration, float delay,
                                           std::function<void()> onComplete) {
    if (RanForMissingGroup(canvasGroup, onComplete)) return;
    Fade(canvasGroup, 1, duration, delay, Clock::Game, nullptr, SwitchesOn, std::move(onComplete));
    const float s = kPopUpScale;
    // Set at once and not after the delay, so the scale tween has a start to grow from; fade and
    // growth share the same duration and delay.
    canvasGroup->gameObject().transform().setLocalScale({s, s, s});
    PopScale(canvasGroup, 1, duration, delay);
}

void PanelActivator::DeActivePopUpWithEffect(const Ref<PanelGroup>& canvasGroup, float duration, float delay,
                                             std::function<void()> onComplete) {
    if (RanForMissingGroup(canvasGroup, onComplete)) return;
    // The switches go off in the finishing step, so the pop-up still takes input while it fades
    // out.
    Fade(canvasGroup, 0, duration, delay, Clock::Game, nullptr, SwitchesOff, std::move(onComplete));
    const Ref<engine::GameObject> object(&canvasGroup->gameObject());
    PopScale(canvasGroup, kPopUpScale, duration, delay).OnComplete([object] {
        // The shrunken scale is put back to full size once the tween ends. ActivePanel and the
        // plain fades never touch the scale, so without this they would show the pop-up small the
        // next time.
        if (object) object->transform().setLocalScale({1, 1, 1});
    });
}

void PanelActivator::ActiveTutorialPanel(const Ref<PanelGroup>& canvasGroup, float duration, float delay,
                                         std::function<void()> onComplete, const engine::Curve* animCurveFade) {
    if (RanForMissingGroup(canvasGroup, onComplete)) return;
    // Input is blocked from the start, through the delay and the fade, while the panel's own
    // controls become interactable only at the end.
    canvasGroup->setBlocksInput(true);
    Fade(canvasGroup, 1, duration, delay, Clock::Game, animCurveFade,
         [](PanelGroup& group) { group.setInteractable(true); }, std::move(onComplete));
}

void PanelActivator::DeActiveTutorialPanel(const Ref<PanelGroup>& canvasGroup, float duration, float delay,
                                           std::function<void()> onComplete, const engine::Curve* animCurveFade) {
    if (RanForMissingGroup(canvasGroup, onComplete)) return;
    // Both switches go off at once, so input is released before the panel has faded from view.
    SwitchesOff(*canvasGroup);
    Fade(canvasGroup, 0, duration, delay, Clock::Game, animCurveFade, nullptr, std::move(onComplete));
}

}  // namespace Jov
