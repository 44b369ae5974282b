#pragma once

#include <functional>

#include "engine/Ref.h"

namespace engine {
class Curve;
class PanelGroup;
}  // namespace engine

namespace Jov {

// Shows and hides screens, pop-ups, overlays and tutorial steps through their panel group. Shown is opacity 1
// with both switches on, hidden opacity 0 with both off; the group's object is never activated, deactivated
// or destroyed, so a hidden screen stays in the scene and keeps listening.
//
// A group is missing when the reference is empty or its object was destroyed: the instant operations then do
// nothing, and the fades run `onComplete` at once, inside the call. Otherwise a fade returns at once and its
// completion step runs from the tween update. Every fade is tied to the group's object (destroying it ends the
// fade without its completion) and leaves other tweens on the group running. `delay` counts before the
// tween reads its start value.
class PanelActivator {
public:
    PanelActivator() = delete;

    static void ActivePanel(const engine::Ref<engine::PanelGroup>& canvasGroup);
    static void DeActivePanel(const engine::Ref<engine::PanelGroup>& canvasGroup);

    // Real time, so they run while the game is paused. The fade in leaves the switches alone until it ends, so
    // a screen fading in takes no touch; the fade out switches them off at once. Eased by `animCurveFade`
    // when one is given, else linear.
    static void ActivePanelWithFade(const engine::Ref<engine::PanelGroup>& canvasGroup, float duration, float delay,
                                    std::function<void()> onComplete = {},
                                    const engine::Curve* animCurveFade = nullptr);
    static void DeActivePanelWithFade(const engine::Ref<engine::PanelGroup>& canvasGroup, float duration,
                                      float delay, std::function<void()> onComplete = {},
                                      const engine::Curve* animCurveFade = nullptr);

    // Game time, linear, and the switches are never touched: overlays that must not change what takes input.
    static void ActivePanelWithFadeNonBlock(const engine::Ref<engine::PanelGroup>& canvasGroup, float duration,
                                            float delay, std::function<void()> onComplete = {});
    static void DeActivePanelWithFadeNonBlock(const engine::Ref<engine::PanelGroup>& canvasGroup, float duration,
                                              float delay, std::function<void()> onComplete = {});

    // Game time. The pop-up grows from 0.7 to 1 with an overshoot while it fades in; fading out it shrinks
    // towards 0.7, stays touchable until it is invisible, and is put back to scale 1 so the next show starts
    // again from 0.7.
    static void ActivePopUpWithEffect(const engine::Ref<engine::PanelGroup>& canvasGroup, float duration, float delay,
                                      std::function<void()> onComplete = {});
    static void DeActivePopUpWithEffect(const engine::Ref<engine::PanelGroup>& canvasGroup, float duration,
                                        float delay, std::function<void()> onComplete = {});

    // Game time. A step starts blocking touches to what lies behind it at once, but its own buttons wait for
    // the end of the fade; hiding switches both off at once.
    static void ActiveTutorialPanel(const engine::Ref<engine::PanelGroup>& canvasGroup, float duration, float delay,
                                    std::function<void()> onComplete = {},
                                    const engine::Curve* animCurveFade = nullptr);
    static void DeActiveTutorialPanel(const engine::Ref<engine::PanelGroup>& canvasGroup, float duration,
                                      float delay, std::function<void()> onComplete = {},
                                      const engine::Curve* animCurveFade = nullptr);

    // The scale a pop-up starts from when shown and shrinks towards when hidden.
    static constexpr float kPopUpScale = 0.7f;
};

}  // namespace Jov
