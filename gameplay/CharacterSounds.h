#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Jov {

// The character's tired, hungry and toilet cries, started by the scene. A cry already sounding is not
// started again.
class CharacterSounds : public engine::Component {
public:
    engine::Ref<engine::AudioSource> characterTiredAudioSource;
    engine::Ref<engine::AudioClip> characterTiredAudioClip;
    engine::Ref<engine::AudioSource> characterHungryAudioSource;
    engine::Ref<engine::AudioClip> characterHungryAudioClip;
    engine::Ref<engine::AudioSource> characterToiletAudioSource;
    engine::Ref<engine::AudioClip> characterToiletAudioClip;

    void Tired();
    void Hungry();
    void Toilet();

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
