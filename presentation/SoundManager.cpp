/*
 * Plays the interface and world cues, scene music, radio, ambience, panel music and horn previews.
 * AddEvents ties events to handlers; a plain cue loads its clip by key and borrows a pooled source
 * for the clip's length, while longer sounds have a source of their own and a held clip that keeps
 * the load. The work runs in static coroutines that take a Ref to the manager and test it after a
 * wait, since the manager may be destroyed meanwhile. A load ends up either in a held clip or
 * given back through Release. Scene music and radio share musicAudioSource and _musicClip, so
 * starting one replaces the other. The scene type and _isFPSMode decide whether ambience is heard.
 */
#include "presentation/SoundManager.h"

#include <cmath>
#include <utility>

#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Time.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/math/Quaternion.h"
#include "models/settings/SoundSettings.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/SoundVolumes.h"
#include "truck/VehicleController.h"

namespace Jov {

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;
using engine::Task;

namespace {

// A clip's length as the real-time wait of its play: whole milliseconds, truncated.
double WholeMilliseconds(const AudioClip& clip) { return std::trunc(static_cast<double>(clip.length()) * 1000.0); }

// With no asset manager the result is an empty handle, so callers treat it like a load that
// failed: Result gives no clip, and Release ignores it.
Task<engine::LoadHandle<AudioClip>> LoadClip(const std::string& key) {
    if (!AssetManager::Instance) co_return engine::LoadHandle<AudioClip>{};
    co_return co_await AssetManager::Instance->LoadAudioClipAsync(key);
}

void Release(const engine::LoadHandle<AudioClip>& load) {
    // The validity test lets every early exit pass its handle here, whether or not a load was
    // made.
    if (load.IsValid()) engine::Streaming::Release(load);
}

}  // namespace

void SoundManager::OnCreated() {
    // A copy from a reload of the start-up scene is destroyed with its root; the live manager keeps playing.
    if (!Instance) Instance = this;
}

void SoundManager::OnDestroyed() {
    // These clips stay loaded between plays, so they are given back here; a pooled cue gives back
    // its own load when it ends.
    for (HeldAudioClip* held :
         {&_musicClip, &_hornClip, &_ambianceClip, &_pausePanelMusicClip, &_missionCompletedPanelMusicClip})
        held->Release();
    // Only the live manager clears Instance. A duplicate being destroyed must not, or the one
    // still playing could no longer be found.
    if (Instance.get() == this) Instance = nullptr;
}

template <class... Args>
void SoundManager::Cue(Event<Args...>& event, Clip clip) {
    // Holds a pointer to the clip member, so the key is read when the event is raised. The event's
    // arguments are ignored, which lets events of different signatures share this binding.
    _hooks.AddLinked(this, event, [this, clip] { PlayCue(clip); });
}

// The cues, as the screens and the world raise them; the purchase and reward sounds play at the request,
// before the backend answers. A paid lucky-wheel spin plays nothing.
void SoundManager::AddEvents() {
    namespace UIMenu = Events::UIMenu;
    namespace UICommon = Events::UICommon;
    namespace UIGamePlay = Events::UIGamePlay;
    namespace GamePlay = Events::GamePlay;

    Cue(UIMenu::ButtonClick, &SoundManager::buttonClickAudioClip);
    _hooks.Add(UIMenu::SoundSettingsSaved, {this, &SoundManager::SoundSettingsSaved});
    // Bound to a handler instead of a cue because the event carries the id of the horn to play.
    _hooks.Add(UIMenu::MyTrucksCustomizeHornPlay, {this, &SoundManager::MyTrucksCustomizeHornPlay});
    Cue(UIMenu::OnMyTrucksCustomizePaintSelect, &SoundManager::buyPaintAudioClip);
    Cue(UIMenu::MyTrucksCustomizeVinylSelect, &SoundManager::buyVinylAudioClip);
    Cue(UIMenu::MyTrucksCustomizeWindowTintShowColor, &SoundManager::buyWindowTintAudioClip);
    Cue(UIMenu::MyTrucksCustomizeRimShowColor, &SoundManager::buyRimAudioClip);
    Cue(UIMenu::MyTrucksCustomizeAccessorySelect, &SoundManager::buyAccessoryAudioClip);
    Cue(UIMenu::MyTrucksCustomizeGuardSelect, &SoundManager::buyBarAudioClip);
    // Body kits share the bull-bar clip.
    Cue(UIMenu::MyTrucksCustomizeBodyKitSelectButton, &SoundManager::buyBarAudioClip);
    // The six upgrade events share one clip; overlapping ones each take their own pooled source.
    Cue(UIMenu::MyTrucksEngineUpgrade, &SoundManager::upgradeAudioClip);
    Cue(UIMenu::MyTrucksTurboUpgrade, &SoundManager::upgradeAudioClip);
    Cue(UIMenu::MyTrucksTireUpgrade, &SoundManager::upgradeAudioClip);
    Cue(UIMenu::MyTrucksGearboxUpgrade, &SoundManager::upgradeAudioClip);
    Cue(UIMenu::MyTrucksSuspensionUpgrade, &SoundManager::upgradeAudioClip);
    Cue(UIMenu::MyTrucksFuelTankUpgrade, &SoundManager::upgradeAudioClip);
    Cue(UIMenu::ShopPurchaseDiamond, &SoundManager::buyItemAudioClip);
    Cue(UIMenu::ShopPurchaseCash, &SoundManager::buyItemAudioClip);
    Cue(UIMenu::ShopPurchaseBundle, &SoundManager::buyItemAudioClip);
    Cue(UIMenu::ShopPurchaseBoost, &SoundManager::buyItemAudioClip);
    Cue(UIMenu::ShopPurchaseCharacter, &SoundManager::buyItemAudioClip);
    Cue(UIMenu::ShowroomTruckPurchase, &SoundManager::buyItemAudioClip);
    Cue(UIMenu::InitSceneTruckPurchase, &SoundManager::buyItemAudioClip);
    Cue(UIMenu::SocialMediaFollow, &SoundManager::claimRewardAudioClip);
    Cue(UICommon::WatchToEarn, &SoundManager::claimRewardAudioClip);
    Cue(UICommon::DailyLoginRewardClaim, &SoundManager::claimRewardAudioClip);
    Cue(UICommon::ShowLuckyWheelCongratulationsPanel, &SoundManager::claimRewardAudioClip);
    Cue(UICommon::TurnLuckyWheelRewarded, &SoundManager::luckyWheelSpinAudioClip);
    Cue(UIMenu::ShowNewAchievementPopUpPanel, &SoundManager::achievementAudioClip);
    Cue(UIMenu::VipFill, &SoundManager::vipTalentUpgradeAudioClip);
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &SoundManager::OnSceneLoadCompleted});
    Cue(UIGamePlay::BuyUseFood, &SoundManager::buyItemAudioClip);
    Cue(UIGamePlay::BuyUseFuel, &SoundManager::buyItemAudioClip);
    Cue(UIGamePlay::StopEngine, &SoundManager::engineOffAudioClip);
    Cue(GamePlay::RoroShipEnterInside, &SoundManager::roroHornAudioClip);
    // The wash and red-light events need a handler: the first picks its clip by camera, the second
    // plays two sounds in sequence.
    _hooks.Add(GamePlay::EnteredWashArea, {this, &SoundManager::EnteredWashArea});
    _hooks.Add(GamePlay::RedLightViolation, {this, &SoundManager::RedLightViolation});
    Cue(GamePlay::HighSpeedViolation, &SoundManager::photoRadarAudioClip);
    _hooks.Add(GamePlay::EnteredTruck, {this, &SoundManager::EnteredTruck});
    _hooks.Add(GamePlay::ExitedTruck, {this, &SoundManager::ExitedTruck});
    _hooks.Add(Events::Time::OnSunset, {this, &SoundManager::OnSunset});
    _hooks.Add(Events::Time::OnSunrise, {this, &SoundManager::OnSunrise});
    _hooks.Add(UIGamePlay::PlayPauseRadio, {this, &SoundManager::PlayPauseRadio});
    _hooks.Add(UIGamePlay::NextSongRadio, {this, &SoundManager::NextSongRadio});
}

// The key is copied into the coroutine's own parameter, so it stays valid while the load is
// awaited.
void SoundManager::PlayCue(Clip clip) { PlayCueAsync(this, (this->*clip).RuntimeKey).Forget(); }

void SoundManager::BuyItem() { PlayCue(&SoundManager::buyItemAudioClip); }

// Completes once the clip has loaded and been handed to the pool; it does not wait for the sound
// to end, because the play is let go with Forget.
Task<> SoundManager::PlayCueAsync(Ref<SoundManager> self, std::string key) {
    engine::LoadHandle<AudioClip> load = co_await LoadClip(key);
    if (!self) {
        Release(load);
        co_return;
    }
    self->PlayAudioClip(std::move(load), false, engine::Vector3::zero()).Forget();
}

// ---- The pool ----

Task<Ref<AudioSource>> SoundManager::PlayAudioClip(engine::LoadHandle<AudioClip> audioClip, bool isLoop,
                                                   engine::Vector3 point) {
    // The task completes when the clip's time is up, so by then the source it returns is already
    // back in the free list and may be taken by another cue.
    return PooledPlay(this, std::move(audioClip), isLoop, point);
}

Task<Ref<AudioSource>> SoundManager::MakeSource(Ref<SoundManager> self) {
    // Without a manager or an asset manager the result is an empty reference, which callers test
    // before use.
    if (!self || !AssetManager::Instance) co_return SourceRef{};
    // The new object is placed under the manager's transform, so it goes when the manager's object
    // does.
    const Ref<engine::GameObject> made = co_await AssetManager::Instance->InstantiateAsync(
        kAudioSourceTemplate, engine::Vector3::zero(), engine::Quaternion::identity(),
        self ? &self->transform() : nullptr);
    // Also empty when the template could not be made or has no AudioSource on it.
    co_return SourceRef(made ? made->Get<AudioSource>() : nullptr);
}

Task<Ref<AudioSource>> SoundManager::PooledPlay(Ref<SoundManager> self, ClipLoad load, bool isLoop,
                                                engine::Vector3 point) {
    // An empty clip plays nothing and takes no source.
    const Ref<AudioClip> clip(load.Result());
    if (!self || !clip) {
        Release(load);
        co_return SourceRef{};
    }
    SourceRef source;
    // A source is made only when none is free, so the pool grows to the largest number of
    // overlapping cues. Two cues at once make two sources; a third after both have ended reuses
    // the one that was freed first.
    if (self->audioSourceEmptyList.empty()) {
        source = co_await MakeSource(self);
    } else {
        source = self->audioSourceEmptyList.front();
        self->audioSourceEmptyList.pop_front();
    }
    // The wait in MakeSource may have outlived the manager, and a free source may have been
    // destroyed while idle. A dead source has already been popped, so it cannot come up again for
    // the next cue.
    if (!self || !source || !clip) {
        Release(load);
        co_return SourceRef{};
    }

    // A reused source still has the level of its last play, so the volume is set each time. This
    // is also how a changed effects setting reaches the pool: at the next play. Without settings
    // the level is 1.
    const auto* settings = LiveSoundSettings();
    source->setVolume(settings ? settings->EffectsSound : 1.f);
    self->audioSourceUsingList.push_back(source);
    source->transform().setPosition(point);
    source->setClip(clip.get());
    source->setLoop(isLoop);
    source->PlayOnce(clip.get(), 1);
    // Holds the source and the load for the clip's length: a clip of 1.2345 seconds waits 1234 ms.
    co_await engine::DelayMs{WholeMilliseconds(*clip)};

    if (self) {
        // A source destroyed meanwhile is dropped from the pool rather than handed to the next cue.
        if (source) self->audioSourceEmptyList.push_back(source);
        // Takes this source off the busy list and sweeps out any others that have been destroyed.
        self->audioSourceUsingList.remove_if([&source](const SourceRef& busy) { return !busy || busy == source; });
    }
    // Given back only after the wait, because the clip has to stay loaded while it sounds.
    Release(load);
    co_return source;
}

// ---- Volumes and the stop ----

void SoundManager::StopSound() {
    // Covers the music source, and so the radio, plus both panels. Ambience, the horn preview and
    // pooled cues play on.
    for (const SourceRef& source : {musicAudioSource, _pausePanelMusicAudioSource, _missionCompletedPanelMusicAudioSource})
        if (source) source->Stop();
}

void SoundManager::SoundSettingsSaved() {
    const auto* settings = LiveSoundSettings();
    if (!settings) return;
    // The scene music's level is half of TrafficSound: a setting of 0.8 gives 0.4. Pooled cues and
    // songs read their own settings when they start.
    if (musicAudioSource) musicAudioSource->setVolume(settings->TrafficSound * 0.5f);
    // The listener's volume scales everything heard, on top of each source's own level.
    engine::AudioListener::setVolume(settings->GeneralSound);
}

void SoundManager::EnableCarSounds(bool enabledSources) {
    GameManager* game = GameManager::Instance.get();
    VehicleController* truck = game ? game->rccController.get() : nullptr;
    // Without a game manager or a current truck there is nothing to switch.
    if (!truck) return;
    // Switches the audio components under the truck, leaving their objects active and their
    // volumes as they are.
    for (AudioSource* source : truck->gameObject().FindAllBelow<AudioSource>()) source->setEnabled(enabledSources);
}

// ---- Scene music and ambience ----

void SoundManager::OnSceneLoadCompleted(JovSceneType sceneType) { SceneMusicAsync(this, sceneType).Forget(); }

Task<> SoundManager::SceneMusicAsync(Ref<SoundManager> self, JovSceneType sceneType) {
    // Recorded for every scene type, even those that start no music, because ambience and panel
    // music test it before playing.
    self->_currentSceneType = sceneType;
    if (sceneType != JovSceneType::MenuScene && sceneType != JovSceneType::GameScene) co_return;
    // A game scene starts with the player counted as outside the cab; EnteredTruck sets the flag.
    if (sceneType == JovSceneType::GameScene) self->_isFPSMode = false;

    // Menu and game differ only in the key here; the other scene types have returned above.
    engine::LoadHandle<AudioClip> load = co_await LoadClip(sceneType == JovSceneType::MenuScene ? kMenuMusic : kGameMusic);
    if (!self) {
        Release(load);
        co_return;
    }
    const SourceRef music = self->musicAudioSource;
    if (music && load.Result()) {
        // Replace takes ownership of the load and returns its clip, which then stays loaded for as
        // long as _musicClip holds it.
        music->setClip(self->_musicClip.Replace(std::move(load)));
        // Set each time, since a radio song leaves this source not looping.
        music->setLoop(true);
        self->menuSoundVolume = music->volume();
        music->Play();
    } else {
        // A missing source or clip costs only the music; the ambience below is still started.
        Release(load);
    }

    // Panel music loops, so arriving in the menu has to stop it explicitly.
    if (sceneType == JovSceneType::MenuScene) {
        for (const SourceRef& panel : {self->_pausePanelMusicAudioSource, self->_missionCompletedPanelMusicAudioSource})
            if (panel) panel->Stop();
        co_return;
    }
    // Without an environment manager the scene starts no ambience of its own; a later sunrise or
    // sunset can still bring it.
    EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    if (!environment) co_return;
    // Read after the music has loaded, so it reflects the time of day at that moment, not when the
    // scene finished loading.
    const bool night = environment->isNight;
    co_await AmbianceAsync(self, (night ? self->nightAmbianceAudioClip : self->dayAmbianceAudioClip).RuntimeKey);
}

void SoundManager::OnSunrise() { AmbianceAsync(this, dayAmbianceAudioClip.RuntimeKey).Forget(); }
void SoundManager::OnSunset() { AmbianceAsync(this, nightAmbianceAudioClip.RuntimeKey).Forget(); }

// Loads the clip, then passes it to PlayAmbianceAsync, which owns it from there on.
Task<> SoundManager::AmbianceAsync(Ref<SoundManager> self, std::string key) {
    engine::LoadHandle<AudioClip> load = co_await LoadClip(key);
    if (!self) {
        Release(load);
        co_return;
    }
    co_await PlayAmbianceAsync(self, std::move(load));
}

void SoundManager::PlayAmbianceSoundsAudioClip(ClipLoad audioClip) { PlayAmbianceAsync(this, std::move(audioClip)).Forget(); }

Task<> SoundManager::PlayAmbianceAsync(Ref<SoundManager> self, ClipLoad load) {
    // Checked after the load, so a clip asked for in the game that arrives once another scene is
    // current is given back unplayed, and ambience still sounding is stopped.
    if (self->_currentSceneType != JovSceneType::GameScene) {
        if (self->_ambianceAudioSource) self->_ambianceAudioSource->Stop();
        Release(load);
        co_return;
    }
    // Made at the first use and kept; later calls change only its clip.
    if (!self->_ambianceAudioSource) self->_ambianceAudioSource = co_await MakeSource(self);
    const SourceRef source = self ? self->_ambianceAudioSource : SourceRef{};
    if (!source || !load.Result()) {
        Release(load);
        co_return;
    }
    AudioClip* clip = self->_ambianceClip.Replace(std::move(load));
    source->setClip(clip);
    // Ambience is heard only with _isFPSMode set, between EnteredTruck and ExitedTruck. Otherwise
    // the new clip is put on the source but the source is stopped.
    if (self->_isFPSMode) {
        source->setLoop(true);
        source->PlayOnce(clip, 1);
    } else {
        source->Stop();
    }
}

// Takes over the load: the coroutine either keeps it in the pause panel's held clip or releases
// it.
void SoundManager::PlayPausePanelMusicAudioClip(ClipLoad audioClip) {
    PanelMusicAsync(this, &SoundManager::_pausePanelMusicAudioSource, &SoundManager::_pausePanelMusicClip,
                    std::move(audioClip))
        .Forget();
}

void SoundManager::PlayMissionCompletedPanelMusicAudioClip(ClipLoad audioClip) {
    PanelMusicAsync(this, &SoundManager::_missionCompletedPanelMusicAudioSource,
                    &SoundManager::_missionCompletedPanelMusicClip, std::move(audioClip))
        .Forget();
}

// The member pointers let both panels share this code. Source and held clip must belong to the
// same panel, or replacing one panel's clip would give up the load the other is playing.
Task<> SoundManager::PanelMusicAsync(Ref<SoundManager> self, SourceRef SoundManager::*source,
                                     HeldAudioClip SoundManager::*held, ClipLoad load) {
    if (self->_currentSceneType != JovSceneType::GameScene) {
        if (self.get()->*source) (self.get()->*source)->Stop();
        Release(load);
        co_return;
    }
    if (!(self.get()->*source)) {
        // The new source goes into a local first, so that the manager can be tested after the wait
        // and before its member is written.
        SourceRef made = co_await MakeSource(self);
        if (self) self.get()->*source = made;
    }
    const SourceRef panel = self ? self.get()->*source : SourceRef{};
    if (!panel || !load.Result()) {
        Release(load);
        co_return;
    }
    AudioClip* clip = (self.get()->*held).Replace(std::move(load));
    panel->setClip(clip);
    // Loops until StopSound, a menu scene load or a request made outside the game scene stops it.
    panel->setLoop(true);
    panel->PlayOnce(clip, 1);
}

// ---- The truck: door, wash ----

void SoundManager::EnteredTruck() {
    // Ambience reads this flag the next time a clip is given to it.
    _isFPSMode = true;
    PlayCue(&SoundManager::truckDoorAudioClip);
}

void SoundManager::ExitedTruck() {
    _isFPSMode = false;
    ExitedTruckAsync(this, truckDoorAudioClip.RuntimeKey).Forget();
}

Task<> SoundManager::ExitedTruckAsync(Ref<SoundManager> self, std::string key) {
    // Returns whether or not the door clip could be loaded, so a missing clip does not keep the
    // music from stopping.
    co_await PlayCueAsync(self, std::move(key));
    if (!self) co_return;
    // Leaving the cab silences the scene music and the radio with it, once the door has sounded.
    if (self->musicAudioSource) self->musicAudioSource->Stop();
}

void SoundManager::EnteredWashArea() {
    const bool inCab =
        CameraManager::Instance && CameraManager::Instance->ActiveCameraTypeGame() == JovCameraTypeGame::Inside;
    // With no camera manager the exterior sound is chosen.
    PlayCue(inCab ? &SoundManager::carWashInteriorAudioClip : &SoundManager::carWashExteriorAudioClip);
}

// ---- The radio ----

void SoundManager::PlayPauseRadio(bool play) {
    if (!play) {
        // Stops whatever the shared source is playing, be it a song or the scene music.
        if (musicAudioSource) musicAudioSource->Stop();
        return;
    }
    // "On" always starts the first song; the next-song index stays where it was.
    if (!radioSongs.empty()) RadioAsync(this, radioSongs.front(), false).Forget();
}

void SoundManager::NextSongRadio() {
    if (radioSongs.empty()) return;
    // Steps first, then wraps: with three songs, index 2 becomes 3 and returns to 0. The empty
    // list has been ruled out above, so the index is in range.
    if (++_radioIndex >= static_cast<int>(radioSongs.size())) _radioIndex = 0;
    _currentRadioSong = radioSongs[static_cast<std::size_t>(_radioIndex)];
    RadioAsync(this, _currentRadioSong, true).Forget();
}

Task<> SoundManager::RadioAsync(Ref<SoundManager> self, RadioSongs entry, bool fromNextSong) {
    engine::LoadHandle<AudioClip> load = co_await LoadClip(entry.songsClip.RuntimeKey);
    // Covers the conditions PlayRadioAudioClip tests itself, so the event below is raised only
    // when a song has been started.
    if (!self || !self->musicAudioSource || !load.Result()) {
        // Nothing plays, so the HUD is not told of a song.
        Release(load);
        co_return;
    }
    self->PlayRadioAudioClip(std::move(load), false, engine::Vector3::zero());
    // For the next-song path the event is given the manager's own entry; for "on" it is this
    // coroutine's copy, which lasts no longer than the coroutine.
    RadioSongs& shown = fromNextSong ? self->_currentRadioSong : entry;
    Events::UIGamePlay::CurrentRadioSong.Call(shown, self->musicAudioSource.get());
}

// The loop and position arguments are ignored: a song plays once on the shared music source.
void SoundManager::PlayRadioAudioClip(ClipLoad audioClip, bool, engine::Vector3) {
    if (!musicAudioSource || !audioClip.Result()) {
        Release(audioClip);
        return;
    }
    const auto* settings = LiveSoundSettings();
    musicAudioSource->setVolume(settings ? settings->RadioSound : 1.f);
    // Takes the place of the scene music's clip in _musicClip, so that load is not kept alongside
    // the song's.
    AudioClip* clip = _musicClip.Replace(std::move(audioClip));
    musicAudioSource->setClip(clip);
    // Undoes the looping that scene music sets on the same source.
    musicAudioSource->setLoop(false);
    musicAudioSource->PlayOnce(clip, 1);
}

// ---- Horn preview ----

void SoundManager::MyTrucksCustomizeHornPlay(const std::string& hornItemId) {
    HornPreviewAsync(this, hornItemId).Forget();
}

Task<> SoundManager::HornPreviewAsync(Ref<SoundManager> self, std::string hornItemId) {
    // The horn's item id serves directly as the asset key.
    engine::LoadHandle<AudioClip> load = co_await LoadClip(hornItemId);
    if (self && !self->_hornAudioSource) self->_hornAudioSource = co_await MakeSource(self);
    const SourceRef horn = self ? self->_hornAudioSource : SourceRef{};
    if (!horn || !load.Result()) {
        Release(load);
        co_return;
    }

    // The first of overlapping previews keeps the level the music has now, so a settings change made since
    // the scene music started is what comes back.
    if (self->_hornPreviews++ == 0 && self->musicAudioSource)
        self->_musicVolumeBeforeHorn = self->musicAudioSource->volume();
    // The music is muted, not stopped, so it carries on from where it has got to when the level
    // returns.
    if (self->musicAudioSource) self->musicAudioSource->setVolume(0);

    // Read before the clip is changed, to tell whether an earlier preview is being interrupted.
    const bool wasPlaying = horn->playing();
    // Held as a Ref so that it can be tested after the waits, in which a later preview may replace
    // the clip.
    const Ref<AudioClip> clip(self->_hornClip.Replace(std::move(load)));
    horn->setClip(clip.get());
    horn->setLoop(false);
    if (wasPlaying) {
        horn->Stop();
        // Half a second of silence separates the interrupted horn from the new one.
        co_await engine::DelayMs{500};
        if (horn && clip) horn->PlayOnce(clip.get(), 1);
    } else {
        horn->PlayOnce(clip.get(), 1);
    }
    // Waits the clip's length plus half a second, so a two-second horn holds the music down for
    // 2500 ms from here. If the clip has gone, the wait is 500 ms.
    co_await engine::DelayMs{(clip ? WholeMilliseconds(*clip) : 0) + 500};

    // Only the last preview to finish restores the music. With two overlapping, the count goes 1,
    // 2, then back to 1, where the first returns, and to 0, where the second puts back the level
    // the first one saved.
    if (!self || --self->_hornPreviews > 0) co_return;
    if (self->musicAudioSource) self->musicAudioSource->setVolume(self->_musicVolumeBeforeHorn);
}

// ---- Red light ----

void SoundManager::RedLightViolation() {
    // Both keys are taken now, before the first wait.
    RedLightAsync(this, redLightWarningAudioClip.RuntimeKey, photoRadarAudioClip.RuntimeKey).Forget();
}

Task<> SoundManager::RedLightAsync(Ref<SoundManager> self, std::string warningKey, std::string photoKey) {
    engine::LoadHandle<AudioClip> warning = co_await LoadClip(warningKey);
    AudioClip* warningClip = warning.Result();
    if (!self || !warningClip) {
        Release(warning);
        co_return;
    }
    // The length is read before the load is moved away, because the pooled play releases it at the
    // end and the clip may then be unloaded.
    const double pause = WholeMilliseconds(*warningClip);
    // Awaited, unlike in PlayCueAsync, so the code goes on only after the warning's length has
    // passed. With a two-second warning the camera sound is requested about four seconds after the
    // warning starts.
    co_await self->PlayAudioClip(std::move(warning), false, engine::Vector3::zero());
    // A pause as long as the warning separates it from the camera's sound.
    co_await engine::DelayMs{pause};
    if (!self) co_return;
    co_await PlayCueAsync(self, std::move(photoKey));
}

}  // namespace Jov
