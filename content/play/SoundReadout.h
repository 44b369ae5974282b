#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/resources/AudioClip.h"

namespace engine {
class AudioSource;
}
namespace Jov::Nested::SoundManager {
struct RadioSongs;
}

namespace content::play {

// What a player hears, as the script runner prints it: the scene music when its track changes, each radio song
// the driving HUD would show, and each horn the garage plays. Lives across scene loads with the runner.
class SoundReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // The lines since the last call: "Music: <track>", "Radio: <channel> - <song>" and "Horn: <clip>".
    std::vector<std::string> TakeLines() override;

private:
    void OnCurrentRadioSong(Jov::Nested::SoundManager::RadioSongs& song, engine::AudioSource* source);

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    engine::Ref<engine::AudioClip> _musicTrack;
    engine::Ref<engine::AudioClip> _radioSong;
    // The horn clip last told while it plays; none once it has stopped, so the same horn again is told again.
    engine::Ref<engine::AudioClip> _horn;
};

}  // namespace content::play
