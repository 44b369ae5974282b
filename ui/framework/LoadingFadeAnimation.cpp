/*
 * Plays a list of pictures in a routine started with the component, holding each for a fixed share
 * of physics steps. The final logo, circle and caption are hidden at the start, and the routine
 * brings them back at a set picture.
 */
#include "ui/framework/LoadingFadeAnimation.h"

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Jov {

void LoadingFadeAnimation::OnStarted() {
    StartRoutine(PlayFrames(kStepFactor));
    ShowFinalLogo(false);
}

void LoadingFadeAnimation::ShowFinalLogo(bool show) {
    if (_circle) _circle->gameObject().SetActive(show);
    if (_text) _text->gameObject().SetActive(show);
    if (finalLogo) finalLogo->SetActive(show);
}

engine::Routine LoadingFadeAnimation::PlayFrames(double stepFactor) {
    if (LogoPanel) LogoPanel->gameObject().SetActive(true);
    for (int i = 0; i < static_cast<int>(_imgSet.size()); ++i) {
        if (LogoPanel) LogoPanel->setSprite(_imgSet[static_cast<std::size_t>(i)].get());
        // With a physics step of 0.02 s each picture stays 0.03 s of game time.
        co_await engine::Wait::GameSeconds(stepFactor * engine::Time::fixedStep());
        // Both checks follow the wait, so index 10 acts once the eleventh picture's time is up. A
        // set too short to reach an index skips that step.
        if (i == kSoundFrame && _splashAudioSource) _splashAudioSource->Play();
        if (i == kFinalLogoFrame) ShowFinalLogo(true);
    }
}

ENGINE_COPYABLE_DEFINE(LoadingFadeAnimation, JovPanel, _imgSet, LogoPanel, _splashAudioSource, _circle, finalLogo, _text);

}  // namespace Jov
