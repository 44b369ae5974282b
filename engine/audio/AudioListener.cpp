/*
 * Forwards the listener's static settings and test queries to the current runtime's AudioSystem,
 * which holds the state, so each runtime has its own volume, pause and play log. setVolume clamps
 * before storing: 1.5 becomes 1 and -0.2 becomes 0.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() { return AudioSystem::Current().volume; }
void AudioListener::setVolume(float volume) { AudioSystem::Current().volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::paused() { return AudioSystem::Current().paused; }
void AudioListener::setPaused(bool paused) { AudioSystem::Current().paused = paused; }

const std::vector<AudioListener::Test::Played>& AudioListener::Test::PlayLog() {
    return AudioSystem::Current().PlayLog();
}
void AudioListener::Test::ClearPlayLog() { AudioSystem::Current().ClearPlayLog(); }
std::vector<AudioListener::Test::Voice> AudioListener::Test::VoicesPlaying() {
    return AudioSystem::Current().VoicesPlaying();
}

}  // namespace engine
