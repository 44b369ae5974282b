/*
 * Keeps the game's sounds as tables of keys and lengths and uses them twice: RegisterSoundClips
 * gives the asset catalogue a factory for each key, and AssignSoundClips writes the cue and song
 * keys into a sound manager. As both read the same rows, a slot or song cannot be given a key that
 * registration leaves out. The scene musics and horns are registered only, so nothing here assigns
 * them to the manager.
 */
#include "content/SoundClips.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/AudioClip.h"
#include "presentation/SoundManager.h"

namespace content {

namespace {

using Slot = platform::streaming::AssetReference Jov::SoundManager::*;

// The slot is a pointer to a member, so a row can name a field of the sound manager before there
// is an instance; AssignSoundClips applies it to the manager it is given.
struct CueClip {
    Slot slot;
    const char* key;
    float seconds;
};

// One clip per slot; the lengths are what the pooled playback waits for.
constexpr CueClip kCueClips[] = {
    {&Jov::SoundManager::buttonClickAudioClip, "Sound/ButtonClick", 0.15f},
    {&Jov::SoundManager::buyItemAudioClip, "Sound/BuyItem", 1.2f},
    {&Jov::SoundManager::luckyWheelSpinAudioClip, "Sound/LuckyWheelSpin", 4.f},
    {&Jov::SoundManager::claimRewardAudioClip, "Sound/ClaimReward", 1.5f},
    {&Jov::SoundManager::achievementAudioClip, "Sound/Achievement", 2.f},
    {&Jov::SoundManager::vipTalentUpgradeAudioClip, "Sound/VipTalentUpgrade", 1.8f},
    {&Jov::SoundManager::upgradeAudioClip, "Sound/Upgrade", 1.4f},
    {&Jov::SoundManager::buyPaintAudioClip, "Sound/BuyPaint", 0.6f},
    {&Jov::SoundManager::buyAccessoryAudioClip, "Sound/BuyAccessory", 0.6f},
    {&Jov::SoundManager::buyRimAudioClip, "Sound/BuyRim", 0.6f},
    {&Jov::SoundManager::buyBarAudioClip, "Sound/BuyBar", 0.7f},
    {&Jov::SoundManager::buyVinylAudioClip, "Sound/BuyVinyl", 0.6f},
    {&Jov::SoundManager::buyWindowTintAudioClip, "Sound/BuyWindowTint", 0.5f},
    {&Jov::SoundManager::redLightWarningAudioClip, "Sound/RedLightWarning", 1.25f},
    {&Jov::SoundManager::photoRadarAudioClip, "Sound/PhotoRadar", 0.8f},
    {&Jov::SoundManager::roroHornAudioClip, "Sound/RoroHorn", 3.f},
    {&Jov::SoundManager::pausePanelMusicAudioClip, "Sound/PausePanelMusic", 45.f},
    {&Jov::SoundManager::missionCompletedPanelMusicAudioClip, "Sound/MissionCompletedMusic", 20.f},
    {&Jov::SoundManager::dayAmbianceAudioClip, "Sound/DayAmbiance", 60.f},
    {&Jov::SoundManager::nightAmbianceAudioClip, "Sound/NightAmbiance", 60.f},
    {&Jov::SoundManager::truckDoorAudioClip, "Sound/TruckDoor", 0.9f},
    {&Jov::SoundManager::carWashInteriorAudioClip, "Sound/CarWashInterior", 12.f},
    {&Jov::SoundManager::carWashExteriorAudioClip, "Sound/CarWashExterior", 12.f},
    {&Jov::SoundManager::engineOffAudioClip, "Sound/EngineOff", 1.1f},
};

struct Song {
    const char* channel;
    const char* title;
    const char* key;
    float seconds;
};

// Channel and title go to the manager's radio list, in this order, while the length goes only to
// the registered clip.
constexpr Song kRadioSongs[] = {
    {"Highway FM", "Open Road", "Radio/OpenRoad", 184.f},
    {"Highway FM", "Diesel Heart", "Radio/DieselHeart", 201.f},
    {"Night Haul", "Sodium Lights", "Radio/SodiumLights", 176.f},
    {"Night Haul", "Long Way Home", "Radio/LongWayHome", 222.f},
    {"Border Radio", "Eighteen Wheels", "Radio/EighteenWheels", 195.f},
};

struct Music {
    const char* key;
    float seconds;
};

// The keys are the sound manager's own constants, so a change of their text there is followed
// here.
constexpr Music kMusic[] = {
    {Jov::SoundManager::kMenuMusic, 150.f},
    {Jov::SoundManager::kGameMusic, 210.f},
};

// Horn clips are keyed by the horns' catalogue item ids.
constexpr Music kHorns[] = {{"horn_000", 1.2f}, {"horn_001", 1.5f}, {"horn_002", 0.9f}, {"horn_003", 2.f}};

// The factory captures its own copy of the key, because it may run after the caller's string is
// gone.
void RegisterClip(const std::string& key, float seconds) {
    engine::AssetCatalogue::Register<engine::AudioClip>(key, [key, seconds] {
        return std::make_unique<engine::AudioClip>(key, seconds);
    });
}

}  // namespace

void RegisterSoundClips() {
    // Each run of this factory creates another object with an AudioSource on it.
    engine::AssetCatalogue::RegisterTemplate(Jov::SoundManager::kAudioSourceTemplate, [] {
        auto* object = engine::GameObject::Create(Jov::SoundManager::kAudioSourceTemplate);
        object->Add<engine::AudioSource>();
        return object;
    });
    for (const CueClip& cue : kCueClips) RegisterClip(cue.key, cue.seconds);
    for (const Song& song : kRadioSongs) RegisterClip(song.key, song.seconds);
    for (const Music& music : kMusic) RegisterClip(music.key, music.seconds);
    for (const Music& horn : kHorns) RegisterClip(horn.key, horn.seconds);
}

void AssignSoundClips(Jov::SoundManager& sounds) {
    // The parentheses are needed because .* binds more loosely than a plain dot. The first row
    // sets buttonClickAudioClip.RuntimeKey to "Sound/ButtonClick".
    for (const CueClip& cue : kCueClips) (sounds.*cue.slot).RuntimeKey = cue.key;
    // Emptied first, so that a second call leaves five songs in the list and not ten.
    sounds.radioSongs.clear();
    for (const Song& song : kRadioSongs) sounds.radioSongs.push_back({song.channel, song.title, {song.key}});
}

}  // namespace content
