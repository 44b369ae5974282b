/*
 * Plays a frame list from the physics step, and one chosen frame launches the closing routine
 * while the list runs on. The counters n and n2 pace the frames and i is the next index, so all
 * three carry over between steps. The start event only hides elements, several of which the
 * routine shows again. The routine ends by raising the completion event, which SkipAnimation
 * raises directly.
 */
#include "core/splash/SplashAnimation.h"

#include "core/events/groups/Splash.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Jov {
namespace {

// An empty reference is skipped, so scene fields may stay unassigned; components are switched
// through their game object.
template <class T>
void SetActive(const engine::Ref<T>& target, bool active) {
    if (!target) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        target->SetActive(active);
    else
        target->gameObject().SetActive(active);
}

// The frame that starts the closing sequence, and the one that shows the end fade again.
constexpr int kClosingFrame = 65;
constexpr int kSecondFadeFrame = 70;

}  // namespace

void SplashAnimation::OnEnabled() {
    _hooks.Add(Events::Splash::StartSplashAnimation, {this, &SplashAnimation::OnStartSplashAnimation});
}

void SplashAnimation::OnDisabled() {
    _hooks.RemoveAll();
}

void SplashAnimation::OnStartSplashAnimation() {
    SetActive(_circle, false);
    SetActive(_text, false);
    for (const auto& particle : _particles) SetActive(particle, false);
    SetActive(_BGAnimPanel, false);
    SetActive(animLight, false);
    SetActive(finalLogo, false);
}

// Four frames every ten physics steps: on the 2nd, 4th, 6th and 8th.
void SplashAnimation::OnPhysicsStep() {
    ++n;
    ++n2;
    if (n == 2) {
        // At step 10 both counters are full, so that turn shows nothing and i stays put.
        if (n2 != 5 && i < static_cast<int>(_imgSetVideo.size())) ShowFrame();
        n = 0;
    }
    if (n2 == 5) n2 = 0;
}

void SplashAnimation::ShowFrame() {
    if (VideoPanel) VideoPanel->setSprite(_imgSetVideo[static_cast<std::size_t>(i)].get());
    if (i == 1 && _splashAudioSource) _splashAudioSource->Play();
    // The list needs at least 66 frames to get here. Index 65 comes at step 164: sixteen rounds of
    // four frames in ten steps, then the second frame of the next round.
    if (i == kClosingFrame) {
        SetActive(videoEndFade, true);
        if (!once) {
            once = true;
            StartRoutine(ClosingSequence(0));
        }
    }
    if (i == kSecondFadeFrame) SetActive(videoEndFade, true);
    // With 80 frames this hides the panel at index 79; i then becomes 80 and the step stops
    // calling ShowFrame.
    if (i == static_cast<int>(_imgSetVideo.size()) - 1) SetActive(VideoPanel, false);
    ++i;
}

engine::Routine SplashAnimation::ClosingSequence(float /*unused*/) {
    SetActive(LogoPanel, true);
    SetActive(LogoPanelFade, true);
    if (LogoPanel && !_imgSet.empty()) LogoPanel->setSprite(_imgSet.front().get());
    co_await engine::Wait::GameSeconds(0.5);
    SetActive(_BGAnimPanel, true);
    co_await engine::Wait::GameSeconds(0.5);
    SetActive(animLight, true);
    SetActive(LogoPanel, false);
    SetActive(_circle, true);
    SetActive(_circleText, true);
    SetActive(_text, true);
    co_await engine::Wait::RealSeconds(0.02);
    Events::Splash::SplashAnimationCompleted.Call();
}

void SplashAnimation::SkipAnimation() { Events::Splash::SplashAnimationCompleted.Call(); }

void SplashAnimation::ActivateLogo() { SetActive(finalLogo, true); }

}  // namespace Jov
