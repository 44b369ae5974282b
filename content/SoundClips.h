#pragma once

namespace Jov {
class SoundManager;
}

namespace content {

// Registers the game's sounds with the asset catalogue: the "AudioSource" template the sound manager makes its
// sources from, the clip of every cue, the two scene musics, the radio songs and a horn clip per catalogue horn.
void RegisterSoundClips();

// Sets the sound manager's clip slots and radio list to the registered clips, as the start-up scene's editor
// data would.
void AssignSoundClips(Jov::SoundManager& sounds);

}  // namespace content
