#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class AudioSource;

// The ear of the current runtime: a master volume over every source, and a pause that holds all playback.
class AudioListener {
public:
    // 0..1; values outside are clamped.
    static float volume();
    static void setVolume(float volume);
    // While paused no voice advances; sources that were playing still read as playing.
    static bool paused();
    static void setPaused(bool paused);

    // For tests and developer builds; game code never calls these.
    class Test {
    public:
        // One voice started by Play or PlayOnce.
        struct Played {
            Ref<AudioSource> source;
            std::string object;  // the source's object, still readable once it is destroyed
            std::string clip;
            float volume;  // the source's volume, times the scale for a one-shot
            float pitch;
            bool once;
            std::int64_t frame;
        };
        struct Voice {
            Ref<AudioSource> source;
            std::string clip;
            float volume;
            float pitch;
            bool once;
            float time;
        };

        // Every voice started in this runtime, in order.
        static const std::vector<Played>& PlayLog();
        static void ClearPlayLog();
        // The voices playing now (a paused one is not), in the order their sources first played.
        static std::vector<Voice> VoicesPlaying();
    };
};

}  // namespace engine
