#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tutorial/TutorialGuideStep.h"

namespace engine {
class Button;
class PanelGroup;
class Text;
}  // namespace engine
namespace platform::uieffects {
class UIParticles;
}

namespace Jov {

// The end of the guided profile creation: the player's first garage is ready. Its animations start as soon as
// the group begins to show. Its continue button hands over to the quick-mission stretch and finishes the
// tutorial for the backend; each press hands over on its own (two presses save the profile twice).
//
// Nothing in the game shows it yet: it works wherever its show event is raised.
class TutorialGarageCreatedPanel : public TutorialGuideStep {
public:
    // Not filled: the scene's own text stays.
    engine::Ref<engine::Text> cityNameText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<platform::uieffects::UIParticles> confettiEffect;

    // Seconds of game time from the continue press to the hand-over, and from the hand-over to the end of the
    // camera's tutorial fade.
    static constexpr double kHandOverSeconds = 0.6;
    static constexpr double kFadeOffSeconds = 1;

    // Starts the confetti, for the step's animations.
    void PlayConfettiEffect();

    // Finishes the tutorial on the backend client's caches: profile state and tutorial stage Done, the local
    // step Done, the favourite truck in use when the player owns it, the general profile saved, and the game
    // profile's state InGame (kept, not saved). No event is raised. Without the backend client or its general
    // profile it logs and changes nothing.
    static void TutorialStateDone();

protected:
    void AddHandlers() override;
    bool Revealed(const engine::PanelGroup& group) const override;

private:
    void OnShow();
    void OnContinue();
    engine::Routine HandOver();
};

}  // namespace Jov
