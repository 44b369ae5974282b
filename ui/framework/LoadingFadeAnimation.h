#pragma once

#include <vector>

#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/Sprite.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The logo played as a flip-book on its first frame: one picture per one and a half physics steps, its sound
// once the eleventh picture has shown, and the final logo with its circle and caption once the fiftieth has.
class LoadingFadeAnimation final : public JovPanel {
public:
    void OnStarted() override;

    std::vector<engine::Ref<engine::Sprite>> _imgSet;
    engine::Ref<engine::Image> LogoPanel;
    engine::Ref<engine::AudioSource> _splashAudioSource;
    engine::Ref<engine::Image> _circle;
    engine::Ref<engine::GameObject> finalLogo;
    engine::Ref<engine::Text> _text;

    // Physics steps each picture stays.
    static constexpr double kStepFactor = 1.5;
    // The pictures after whose wait the sound plays and the final logo shows.
    static constexpr int kSoundFrame = 10;
    static constexpr int kFinalLogoFrame = 49;

    ENGINE_COPYABLE_DECLARED;

private:
    engine::Routine PlayFrames(double stepFactor);
    void ShowFinalLogo(bool show);
};

}  // namespace Jov
