#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Jov {

// The splash screen: a flip-book of full-screen frames with a sound, then a short logo sequence whose end
// opens the splash gate. The flip-book runs from the moment the screen is enabled, start signal or not.
class SplashAnimation final : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

    // For a skip control: ends the gate at once.
    void SkipAnimation();
    // For an animation event.
    void ActivateLogo();

    std::vector<engine::Ref<engine::Sprite>> _imgSet;
    std::vector<engine::Ref<engine::Sprite>> _imgSetVideo;
    engine::Ref<engine::Image> VideoPanel;
    engine::Ref<engine::Image> LogoPanel;
    engine::Ref<engine::Image> LogoPanelFade;
    engine::Ref<engine::Image> _BGAnimPanel;
    engine::Ref<engine::AudioSource> _splashAudioSource;
    std::vector<engine::Ref<engine::GameObject>> _particles;
    engine::Ref<engine::Image> _circle;
    engine::Ref<engine::Text> _circleText;
    engine::Ref<engine::GameObject> finalLogo;
    engine::Ref<engine::GameObject> animLight;
    engine::Ref<engine::GameObject> _VideoFade;
    engine::Ref<engine::Text> _text;
    bool once = false;
    engine::Ref<engine::GameObject> videoEndFade;
    int n = 0;
    int n2 = 0;
    int i = 0;

private:
    void OnStartSplashAnimation();
    engine::Routine ClosingSequence(float unused);
    void ShowFrame();

    EventHooks _hooks;
};

}  // namespace Jov
