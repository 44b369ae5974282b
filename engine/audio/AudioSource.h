#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays clips at its object's position. Nothing is heard: playback is bookkeeping that advances with real time
// times |pitch| in the frame's engine-systems stage (so it goes on at time scale 0) and stands still while the
// listener is paused.
//
// The source has one main voice, started by Play and honouring `loop`, and any number of one-shot voices added by
// PlayOnce, which play their clip once whatever `loop` says; `playing` counts both. Disabling the source or
// deactivating its object stops every voice. A voice started in a frame first advances in the next one.
class AudioSource : public Component {
public:
    AudioSource() = default;

    AudioClip* clip() const { return clip_.get(); }
    // A different clip stops the main voice.
    void setClip(AudioClip* clip);
    // 0..1; values outside are clamped.
    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Off unless set: Play is called by every enable call.
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool play) { playOnEnable_ = play; }
    // A muted source still plays, silently.
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    // Spatial range in metres.
    float minDistance() const { return minDistance_; }
    void setMinDistance(float metres) { minDistance_ = metres; }
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float metres) { maxDistance_ = metres; }

    // Any voice playing and not paused.
    bool playing() const;
    // Playback position of the main voice in seconds; 0 when stopped.
    float time() const { return static_cast<float>(position_); }
    // Clamped to the clip's length.
    void setTime(float seconds);

    // The main voice from the start. Needs a clip and an enabled source on an active object.
    void Play();
    // Every voice ends and the position goes back to 0.
    void Stop();
    // Holds the main voice where it is; one-shot voices play on. Play starts it again from the start.
    void Pause();
    // Adds a voice that plays the clip once at volume x volumeScale.
    void PlayOnce(AudioClip* clip, float volumeScale = 1);

    void OnEnabled() override;
    void OnDisabled() override;

    // The settings are copied, not the playback: a copy starts silent (and plays on enabling if asked to).
    ENGINE_COPYABLE_DECLARED;

private:
    friend class AudioSystem;

    enum class MainState { Stopped, Playing, Paused };
    struct OnceVoice {
        Ref<AudioClip> clip;
        float volume = 1;
        double position = 0;
        std::int64_t startFrame = 0;
    };

    bool CanPlay(const char* what) const;
    // Moves every voice on; false once none is left.
    bool Advance(double realDelta, std::int64_t frame);

    Ref<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnEnable_ = false;
    bool mute_ = false;
    float minDistance_ = 1;
    float maxDistance_ = 500;

    MainState main_ = MainState::Stopped;
    double position_ = 0;
    std::int64_t mainStartFrame_ = 0;
    std::vector<OnceVoice> once_;
    bool listed_ = false;  // in the audio system's list of sources to advance
};

}  // namespace engine
