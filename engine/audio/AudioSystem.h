#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/audio/AudioListener.h"

namespace engine {

class AudioClip;
class AudioSource;
class Runtime;

// The audio state of one runtime: listener settings, the play log and the sources with voices, which it advances
// in the frame's engine-systems stage. Game code goes through AudioSource and AudioListener.
class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();

    float volume = 1;
    bool paused = false;

    // A voice of the source started now.
    void Started(AudioSource& source, const AudioClip& clip, float volume, bool once);
    const std::vector<AudioListener::Test::Played>& PlayLog() const { return log_; }
    void ClearPlayLog() { log_.clear(); }
    std::vector<AudioListener::Test::Voice> VoicesPlaying() const;

private:
    void Run();

    Runtime& runtime_;
    int hookId_ = 0;
    std::vector<AudioListener::Test::Played> log_;
    std::vector<Ref<AudioSource>> sources_;  // in the order they first played
};

}  // namespace engine
