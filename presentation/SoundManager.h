#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

namespace Jov {

// Music and sound effects. For now it only reports ready when the start-up initialises it; playing sounds
// comes with the presentation layer.
class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // Stops the scene music (a drive's way back to the menu leaves it silent until the menu starts it).
    void StopSound() {
        if (musicAudioSource) musicAudioSource->Stop();
    }

    // The scene music, set by the scene.
    engine::Ref<engine::AudioSource> musicAudioSource;

private:
    bool _isInitialized = false;
};

}  // namespace Jov
