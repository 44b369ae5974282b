/*
 * Tracks what a source is playing as positions in seconds. Play and PlayOnce start voices and
 * report them to the AudioSystem, which then calls Advance until it returns false. The main voice
 * is a state plus a position, while one-shots sit in once_ and are erased as they finish.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/AudioClip.h"

namespace engine {
namespace {
// Positions are sums of frame deltas; without slack a 1 s clip at 60 frames a second could end a frame late.
constexpr double kSlack = 1e-6;
}  // namespace

ENGINE_COPYABLE_DEFINE(AudioSource, Component, clip_, volume_, pitch_, loop_, playOnEnable_, mute_, minDistance_,
                       maxDistance_);

void AudioSource::setClip(AudioClip* clip) {
    // Setting the same clip again leaves playback alone. One-shots hold their own clip, so they
    // play on through a change.
    if (clip_.get() == clip) return;
    clip_ = Ref<AudioClip>(clip);
    main_ = MainState::Stopped;
    position_ = 0;
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

bool AudioSource::playing() const { return main_ == MainState::Playing || !once_.empty(); }

void AudioSource::setTime(float seconds) {
    // Without a clip the length is 0, so every position clamps to 0.
    const double length = clip_ ? clip_->length() : 0.0;
    position_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string(what) + ": the audio source on " + gameObject().name() +
                 " is disabled or inactive and does not play");
    return false;
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("Play: the audio source on " + gameObject().name() + " has no clip");
        return;
    }
    if (!CanPlay("Play")) return;
    main_ = MainState::Playing;
    position_ = 0;
    // Advance compares this with its own frame and skips the voice while they match.
    mainStartFrame_ = Time::frameCount();
    AudioSystem::Current().Started(*this, *clip_, volume_, false);
}

void AudioSource::Stop() {
    main_ = MainState::Stopped;
    position_ = 0;
    once_.clear();
}

void AudioSource::Pause() {
    // Nothing turns Paused back into Playing except Play, which also rewinds.
    if (main_ == MainState::Playing) main_ = MainState::Paused;
}

void AudioSource::PlayOnce(AudioClip* clip, float volumeScale) {
    if (!clip || clip->IsDestroyed()) {
        Log::Warning("PlayOnce: no clip given to the audio source on " + gameObject().name());
        return;
    }
    if (!CanPlay("PlayOnce")) return;
    // Fixed at the start: a later setVolume does not reach a one-shot already playing. Volume 0.5
    // at scale 0.5 gives 0.25.
    const float volume = volume_ * volumeScale;
    once_.push_back({Ref<AudioClip>(clip), volume, 0, Time::frameCount()});
    AudioSystem::Current().Started(*this, *clip, volume, true);
}

void AudioSource::OnEnabled() {
    // Checking the clip first keeps Play from warning about a source that has none.
    if (playOnEnable_ && clip_) Play();
}

void AudioSource::OnDisabled() { Stop(); }

bool AudioSource::Advance(double realDelta, std::int64_t frame) {
    // A negative pitch moves forward too: -2 over 0.02 s steps 0.04 s.
    const double step = realDelta * std::fabs(pitch_);
    if (main_ == MainState::Playing && mainStartFrame_ != frame) {
        const double length = clip_ ? clip_->length() : -1.0;  // an unloaded clip ends the voice
        position_ += step;
        if (loop_ && length >= 0) {
            // Keeps the overshoot: 1.25 s into a 1 s clip wraps to 0.25 s. A zero length is
            // handled apart because fmod by 0 gives NaN.
            position_ = length > 0 ? std::fmod(position_, length) : 0.0;
        } else if (position_ + kSlack >= length) {
            main_ = MainState::Stopped;
            position_ = 0;
        }
    }
    std::erase_if(once_, [&](OnceVoice& voice) {
        if (voice.startFrame == frame) return false;
        if (!voice.clip) return true;
        voice.position += step;
        return voice.position + kSlack >= voice.clip->length();
    });
    // A paused main voice counts as left, so its source stays listed.
    return main_ != MainState::Stopped || !once_.empty();
}

}  // namespace engine
