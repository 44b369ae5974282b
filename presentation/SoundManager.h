#pragma once

#include <deque>
#include <list>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/LoadHandle.h"
#include "platform/streaming/AssetReference.h"
#include "presentation/HeldAudioClip.h"
#include "world/JovSceneType.h"

namespace Jov {

namespace Nested::SoundManager {
// One entry of the cab radio: what its display shows and the song it plays.
struct RadioSongs {
    std::string channel;
    std::string songs;
    platform::streaming::AssetReference songsClip;
};
}  // namespace Nested::SoundManager

// The game's one audio manager, on the persistent root beside the game manager. It answers the bus with short
// cues, plays the scene music, the day and night ambience and the cab radio on its music source, previews horns
// and applies the player's sound settings to the music and the master volume.
//
// What it promises:
// - Every cue plays through one pool of sources: an idle source is reused, a new one is made from the
//   "AudioSource" template only when none is idle, and none is ever destroyed. The effects volume is read when
//   the cue starts. The source comes back to the idle queue, and the cue's clip load is given back, after the
//   clip's length in whole milliseconds of real time (a paused game does not hold it up), and on every path
//   that plays nothing: a clip that did not load never leaves a source busy or a load held.
// - The music, horn, ambience and panel-music sources each hold one loaded clip: a new clip on a source gives
//   the previous one's load back.
// - The horn preview silences the music and brings back the level it had when the first of overlapping
//   previews started, once the last of them has finished.
// Main thread only; each handler starts its own routine and returns at once.
class SoundManager : public engine::Component {
public:
    using RadioSongs = Nested::SoundManager::RadioSongs;

    // Keys of the streamed assets it asks for by name.
    static constexpr const char* kAudioSourceTemplate = "AudioSource";
    static constexpr const char* kMenuMusic = "PowerfullDrift";
    static constexpr const char* kGameMusic = "RockMusic";

    static inline engine::Ref<SoundManager> Instance;

    // Runs once the backend client holds the player's settings, so the stored volumes apply from the start
    // and not only after the sound tab is next moved or saved.
    void Init() {
        _isInitialized = true;
        SoundSettingsSaved();
    }
    bool IsInitialized() const { return _isInitialized; }

    // The pooled one-shot: plays the loaded clip once at `point` and completes with the source once the source
    // is idle again (none when nothing played). Takes over the load: it is released on every path.
    engine::Task<engine::Ref<engine::AudioSource>> PlayAudioClip(engine::LoadHandle<engine::AudioClip> audioClip,
                                                                 bool isLoop, engine::Vector3 point);
    // Stops the music, and the pause-menu and mission-completed music where those sources exist.
    void StopSound();
    // Music := TrafficSound x 0.5, master volume := GeneralSound.
    void SoundSettingsSaved();
    // Switches every audio source on the player's truck and its active children on or off.
    void EnableCarSounds(bool enabledSources);
    // The purchase cue, for screens that call it directly.
    void BuyItem();
    // Each takes over the load of its clip, as PlayAudioClip does. The ambience and the panel musics start as
    // one play of the clip with the source's loop flag on; in the audio layer a one-shot does not repeat, so
    // each start sounds the clip once.
    void PlayAmbianceSoundsAudioClip(engine::LoadHandle<engine::AudioClip> audioClip);
    void PlayRadioAudioClip(engine::LoadHandle<engine::AudioClip> audioClip, bool isLoop, engine::Vector3 point);
    void PlayPausePanelMusicAudioClip(engine::LoadHandle<engine::AudioClip> audioClip);
    void PlayMissionCompletedPanelMusicAudioClip(engine::LoadHandle<engine::AudioClip> audioClip);

    // Clip slots, set by the scene.
    platform::streaming::AssetReference buttonClickAudioClip;
    platform::streaming::AssetReference buyItemAudioClip;
    platform::streaming::AssetReference luckyWheelSpinAudioClip;
    platform::streaming::AssetReference claimRewardAudioClip;
    platform::streaming::AssetReference achievementAudioClip;
    platform::streaming::AssetReference vipTalentUpgradeAudioClip;
    platform::streaming::AssetReference upgradeAudioClip;
    platform::streaming::AssetReference buyPaintAudioClip;
    platform::streaming::AssetReference buyAccessoryAudioClip;
    platform::streaming::AssetReference buyRimAudioClip;
    platform::streaming::AssetReference buyBarAudioClip;
    platform::streaming::AssetReference buyVinylAudioClip;
    platform::streaming::AssetReference buyWindowTintAudioClip;
    platform::streaming::AssetReference redLightWarningAudioClip;
    platform::streaming::AssetReference photoRadarAudioClip;
    platform::streaming::AssetReference roroHornAudioClip;
    platform::streaming::AssetReference pausePanelMusicAudioClip;
    platform::streaming::AssetReference missionCompletedPanelMusicAudioClip;
    platform::streaming::AssetReference dayAmbianceAudioClip;
    platform::streaming::AssetReference nightAmbianceAudioClip;
    platform::streaming::AssetReference truckDoorAudioClip;
    platform::streaming::AssetReference carWashInteriorAudioClip;
    platform::streaming::AssetReference carWashExteriorAudioClip;
    platform::streaming::AssetReference engineOffAudioClip;

    // The one-shot pool: idle sources, oldest first, and the ones playing.
    std::deque<engine::Ref<engine::AudioSource>> audioSourceEmptyList;
    std::list<engine::Ref<engine::AudioSource>> audioSourceUsingList;
    // Scene music and radio; set by the scene.
    engine::Ref<engine::AudioSource> musicAudioSource;

    JovSceneType _currentSceneType = JovSceneType::None;
    // The player sits in the truck; it gates only the ambience.
    bool _isFPSMode = false;
    // The entry the next-song press last started; never reset.
    int _radioIndex = 0;
    // The music source's volume when the current scene's music started.
    float menuSoundVolume = 1;
    // For other components' own clips (countdown beeps, speed camera, police chase); the manager never plays on it.
    engine::Ref<engine::AudioSource> effectAudioSource;
    // The radio, in play order; set by the scene.
    std::vector<RadioSongs> radioSongs;
    RadioSongs _currentRadioSong;

    // Made on first use from the "AudioSource" template, under the manager.
    engine::Ref<engine::AudioSource> _hornAudioSource;
    engine::Ref<engine::AudioSource> _ambianceAudioSource;
    engine::Ref<engine::AudioSource> _pausePanelMusicAudioSource;
    engine::Ref<engine::AudioSource> _missionCompletedPanelMusicAudioSource;

    void OnCreated() override;
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { _hooks.RemoveAll(); }
    void OnDestroyed() override;

private:
    using Clip = platform::streaming::AssetReference SoundManager::*;
    using ClipLoad = engine::LoadHandle<engine::AudioClip>;
    using SourceRef = engine::Ref<engine::AudioSource>;

    void AddEvents();
    // Binds `event` to the pooled cue of the clip slot; the event's arguments are not used.
    template <class... Args>
    void Cue(Event<Args...>& event, Clip clip);
    void PlayCue(Clip clip);

    void OnSceneLoadCompleted(JovSceneType sceneType);
    void MyTrucksCustomizeHornPlay(const std::string& hornItemId);
    void EnteredWashArea();
    void EnteredTruck();
    void ExitedTruck();
    void OnSunrise();
    void OnSunset();
    void PlayPauseRadio(bool play);
    void NextSongRadio();
    void RedLightViolation();

    static engine::Task<> PlayCueAsync(engine::Ref<SoundManager> self, std::string key);
    static engine::Task<SourceRef> PooledPlay(engine::Ref<SoundManager> self, ClipLoad load, bool isLoop,
                                              engine::Vector3 point);
    static engine::Task<SourceRef> MakeSource(engine::Ref<SoundManager> self);
    static engine::Task<> SceneMusicAsync(engine::Ref<SoundManager> self, JovSceneType sceneType);
    static engine::Task<> AmbianceAsync(engine::Ref<SoundManager> self, std::string key);
    static engine::Task<> PlayAmbianceAsync(engine::Ref<SoundManager> self, ClipLoad load);
    static engine::Task<> PanelMusicAsync(engine::Ref<SoundManager> self, SourceRef SoundManager::*source,
                                          HeldAudioClip SoundManager::*held, ClipLoad load);
    static engine::Task<> HornPreviewAsync(engine::Ref<SoundManager> self, std::string hornItemId);
    // Starts the song of `entry` and tells the driving HUD; from the next-song press it reports the entry the
    // press chose, as held when the song starts.
    static engine::Task<> RadioAsync(engine::Ref<SoundManager> self, RadioSongs entry, bool fromNextSong);
    static engine::Task<> ExitedTruckAsync(engine::Ref<SoundManager> self, std::string key);
    static engine::Task<> RedLightAsync(engine::Ref<SoundManager> self, std::string warningKey,
                                        std::string photoKey);

    bool _isInitialized = false;
    EventHooks _hooks;
    // Horn previews under way, and the music level the first of them found.
    int _hornPreviews = 0;
    float _musicVolumeBeforeHorn = 1;
    HeldAudioClip _musicClip;
    HeldAudioClip _hornClip;
    HeldAudioClip _ambianceClip;
    HeldAudioClip _pausePanelMusicClip;
    HeldAudioClip _missionCompletedPanelMusicClip;
};

}  // namespace Jov
