/*
 * Plays the character's three cries through one shared helper, each from its own source and clip
 * fields.
 */
#include "gameplay/CharacterSounds.h"

#include "engine/resources/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CharacterSounds, engine::Component, characterTiredAudioSource, characterTiredAudioClip,
                       characterHungryAudioSource, characterHungryAudioClip, characterToiletAudioSource,
                       characterToiletAudioClip);

namespace {

// A missing source is passed over. The playing check is per source, so a request during a cry is
// dropped, not queued, while cries on different sources can overlap.
void Cry(engine::AudioSource* source, engine::AudioClip* clip) {
    if (source && !source->playing()) source->PlayOnce(clip, 1);
}

}  // namespace

void CharacterSounds::Tired() { Cry(characterTiredAudioSource.get(), characterTiredAudioClip.get()); }
void CharacterSounds::Hungry() { Cry(characterHungryAudioSource.get(), characterHungryAudioClip.get()); }
void CharacterSounds::Toilet() { Cry(characterToiletAudioSource.get(), characterToiletAudioClip.get()); }

}  // namespace Jov
