/*
 * Turns what the scene is playing into text lines for the script runner. Radio songs arrive
 * through an event and are queued as they come, while the music and horn sources are polled when
 * TakeLines is called. Both paths share the queue and the last music clip told, which is how a
 * radio song keeps from being told a second time as music.
 */
#include "content/play/SoundReadout.h"

#include <utility>

#include "core/events/groups/UIGamePlay.h"
#include "engine/audio/AudioSource.h"
#include "presentation/SoundManager.h"

namespace content::play {

void SoundReadout::OnEnabled() {
    _hooks.Add(Jov::Events::UIGamePlay::CurrentRadioSong, {this, &SoundReadout::OnCurrentRadioSong});
}

void SoundReadout::OnDisabled() { _hooks.RemoveAll(); }

void SoundReadout::OnCurrentRadioSong(Jov::Nested::SoundManager::RadioSongs& song, engine::AudioSource* source) {
    _radioSong = source ? source->clip() : nullptr;
    _musicTrack = _radioSong;
    _lines.push_back("Radio: " + song.channel + " - " + song.songs);
}

std::vector<std::string> SoundReadout::TakeLines() {
    // A radio song also sits on the music source; it was told as a song already.
    const Jov::SoundManager* sounds = Jov::SoundManager::Instance.get();
    engine::AudioSource* music = sounds ? sounds->musicAudioSource.get() : nullptr;
    engine::AudioClip* track = music && music->playing() ? music->clip() : nullptr;
    if (track && track != _musicTrack.get()) _lines.push_back("Music: " + track->name());
    // Silence keeps the old track, so the same music stopping and starting again prints nothing.
    if (track) _musicTrack = track;
    engine::AudioSource* horn = sounds ? sounds->_hornAudioSource.get() : nullptr;
    engine::AudioClip* hornClip = horn && horn->playing() ? horn->clip() : nullptr;
    if (hornClip && hornClip != _horn.get()) _lines.push_back("Horn: " + hornClip->name());
    // Silence clears the horn, unlike the music above.
    _horn = hornClip;
    return std::exchange(_lines, {});
}

}  // namespace content::play
