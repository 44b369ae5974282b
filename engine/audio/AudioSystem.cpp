/*
 * Keeps a list of sources that have voices and moves them on once per Systems stage. A source
 * enters the list through Started and leaves it in Run, when it is gone or its Advance reports no
 * voice left. The listed_ flag on the source mirrors membership, so the two must change together.
 */
#include "engine/audio/AudioSystem.h"


#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.AddStageHook(FrameStage::Systems, [this] { Run(); });
}

// The hook captures this, so it must not outlive the system.
AudioSystem::~AudioSystem() { runtime_.RemoveStageHook(hookId_); }

AudioSystem& AudioSystem::Current() { return Runtime::Current().System<AudioSystem>(); }

void AudioSystem::Started(AudioSource& source, const AudioClip& clip, float voiceVolume, bool once) {
    log_.push_back({Ref<AudioSource>(&source), source.gameObject().name(), clip.name(), voiceVolume, source.pitch(),
                    once, runtime_.TimeData().frameCount});
    // A source is listed once however many voices it starts.
    if (!source.listed_) {
        source.listed_ = true;
        sources_.emplace_back(&source);
    }
}

std::vector<AudioListener::Test::Voice> AudioSystem::VoicesPlaying() const {
    std::vector<AudioListener::Test::Voice> voices;
    for (const Ref<AudioSource>& ref : sources_) {
        AudioSource* source = ref.get();
        if (!source) continue;
        // A stopped source stays listed until the next Run, so the state is checked here.
        if (source->main_ == AudioSource::MainState::Playing)
            voices.push_back({ref, source->clip_ ? source->clip_->name() : std::string(), source->volume_,
                              source->pitch_, false, source->time()});
        for (const AudioSource::OnceVoice& voice : source->once_)
            voices.push_back({ref, voice.clip ? voice.clip->name() : std::string(), voice.volume, source->pitch_,
                              true, static_cast<float>(voice.position)});
    }
    return voices;
}

void AudioSystem::Run() {
    // Returning before the walk freezes every position and leaves the list as it is.
    if (paused) return;
    const TimeState& time = runtime_.TimeData();
    std::erase_if(sources_, [&](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (!source) return true;
        if (source->Advance(time.realFrameDelta, time.frameCount)) return false;
        // Without this reset, the next Started would not list the source again and its voices
        // would never advance.
        source->listed_ = false;
        return true;
    });
}

}  // namespace engine
