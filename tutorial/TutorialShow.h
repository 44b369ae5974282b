#pragma once

#include <functional>

#include "engine/Ref.h"

namespace engine {
class PanelGroup;
}

namespace Jov {

// The ways a part manager shows and hides the group of a tutorial step, all through PanelActivator. A group the
// scene left empty is skipped: the instant steps do nothing, the fades run their completion at once, so a
// switch still reaches the group after a missing one.
//
// The hint overlays run on real time (a hint fades in while the game is paused); the tutorial fades and the
// switch run on game time, so a step over a paused drive waits with it.
class TutorialShow {
public:
    TutorialShow() = delete;

    static constexpr float kFadeSeconds = 0.2f;
    // The pause between the fade-out of one step and the fade-in of the next.
    static constexpr float kSwitchGapSeconds = 0.35f;

    // The lead-ins of the tutorial fades that open a stretch of the tutorial.
    static constexpr float kGarageCreatedLeadIn = 8.f;
    static constexpr float kStartEngineLeadIn = 3.35f;
    static constexpr float kProfileSettingsLeadIn = 6.35f;
    static constexpr float kOpenShowroomLeadIn = 0.35f;
    static constexpr float kDailyLoginLeadIn = 1.35f;

    static void Show(const engine::Ref<engine::PanelGroup>& group);
    static void Hide(const engine::Ref<engine::PanelGroup>& group);

    // A hint is seen but never takes a touch: once it has faded in, touches reach the screen beneath again.
    static void HintIn(const engine::Ref<engine::PanelGroup>& group);
    static void HintOut(const engine::Ref<engine::PanelGroup>& group);

    // The step blocks touches to what lies behind it from the start of the lead-in, while it is still clear;
    // its own buttons take touches once the fade has ended.
    static void FadeIn(const engine::Ref<engine::PanelGroup>& group, float leadIn = 0);
    static void FadeOut(const engine::Ref<engine::PanelGroup>& group, std::function<void()> onComplete = {});

    // `from` fades out; when that has ended, `to` fades in after the gap. So `to` blocks touches 0.2 s after the
    // call, starts to show at 0.55 s and takes touches at 0.75 s, also when `from` was hidden already.
    static void Switch(const engine::Ref<engine::PanelGroup>& from, const engine::Ref<engine::PanelGroup>& to);

    // Switches the group's object off at once, without a fade: the step on it drops its handlers and listeners,
    // and its routines end.
    static void SwitchOff(const engine::Ref<engine::PanelGroup>& group);
};

}  // namespace Jov
