/*
 * Turns driving and truck events into sounds on the cab's own audio sources. OnEnabled binds the
 * events through _hooks: simple ones go straight to a play-once helper, while those that toggle,
 * stop or choose by an argument have their own handler. The air conditioner and the wipers keep an
 * on/off flag here, flipped by each event. Separately, OnStarted sends off a coroutine that looks
 * up the selected truck's horn in the player's inventory and, once loaded, puts it in hornClip,
 * where the next horn event finds it.
 */
#include "presentation/SoundController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/profile/ProfileGeneral.h"
#include "models/settings/SoundSettings.h"
#include "presentation/CameraManager.h"
#include "presentation/SoundVolumes.h"

namespace Jov {

namespace {

// Text for the log line in Signal only. A value outside the four named ones gives "unknown", and
// Signal then returns without touching playback.
const char* StatusName(LightsController::SignalLightStatus status) {
    using Status = LightsController::SignalLightStatus;
    switch (status) {
        case Status::off: return "off";
        case Status::on: return "on";
        case Status::left: return "left";
        case Status::right: return "right";
    }
    return "unknown";
}

// The first owned item whose instance id is `instanceId`; none for an absent id or list.
template <class Item>
const Item* OwnedInstance(const std::vector<std::shared_ptr<Item>>& items,
                          const MAVO3::Server::Domain::Models::Text& instanceId) {
    // An absent id ends the search before any comparison, so it cannot match an item.
    if (!instanceId) return nullptr;
    // The result is borrowed: the list's shared pointer still owns the item, so callers should not
    // keep it across a wait. Null entries are skipped, and the first match wins.
    for (const auto& item : items)
        if (item && item->ItemInstanceId == instanceId) return item.get();
    return nullptr;
}

}  // namespace

template <class... Args>
void SoundController::OnceUnlessBusy(Event<Args...>& event, SourceRef SoundController::*source,
                                     ClipRef SoundController::*clip) {
    // The lambda keeps pointers to members, not the source and clip themselves, and reads them
    // when the event is raised. That is how a horn loaded after binding is heard without binding
    // again.
    _hooks.AddLinked(this, event, [this, source, clip] { PlayOnceUnlessBusy(this->*source, this->*clip); });
}

void SoundController::PlayOnceUnlessBusy(const SourceRef& source, const ClipRef& clip) {
    // A request that arrives while the source is playing is dropped, not queued, so repeated
    // events cannot stack or restart the sound.
    if (source && !source->playing()) source->PlayOnce(clip.get(), 1);
}

// Every subscription goes through _hooks, which OnDisabled empties, so disabling and enabling
// again does not leave an event bound twice. A binding added outside _hooks would outlive that.
void SoundController::OnEnabled() {
    namespace UIGamePlay = Events::UIGamePlay;
    namespace GamePlay = Events::GamePlay;
    using Self = SoundController;

    OnceUnlessBusy(UIGamePlay::PlayHorn, &Self::hornAudioSource, &Self::hornClip);
    _hooks.Add(UIGamePlay::AirCondition, {this, &Self::PlayAirCondition});
    OnceUnlessBusy(UIGamePlay::AssistantActivated, &Self::alertAudioSource, &Self::alertAudioClip);
    _hooks.Add(UIGamePlay::WiperStartStop, {this, &Self::WiperStartStop});
    _hooks.Add(UIGamePlay::ChangedCamera, {this, &Self::ChangedCamera});
    OnceUnlessBusy(UIGamePlay::Blink, &Self::blinkerAudioSource, &Self::blinkerClip);
    _hooks.Add(UIGamePlay::ChangedSignalLightStatus, {this, &Self::Signal});
    _hooks.Add(UIGamePlay::LongLight, {this, &Self::LongLight});
    OnceUnlessBusy(UIGamePlay::ShortLight, &Self::headlightOnAudioSource, &Self::headlightOnClip);
    // Both side windows share one source.
    OnceUnlessBusy(UIGamePlay::LeftWindow, &Self::windowAudioSource, &Self::windowAudioClip);
    OnceUnlessBusy(UIGamePlay::RightWindow, &Self::windowAudioSource, &Self::windowAudioClip);
    _hooks.Add(UIGamePlay::ChangeDirection, {this, &Self::ChangeDirection});
    OnceUnlessBusy(UIGamePlay::SunVisor, &Self::sunVisorAudioSource, &Self::sunVisorAudioClip);
    // The two mirrors share a source as well, so moving one adds no sound while the other's is
    // still playing.
    OnceUnlessBusy(UIGamePlay::lMirrorRotate, &Self::mirrorAudioSource, &Self::mirrorMoveAudioClip);
    OnceUnlessBusy(UIGamePlay::rMirrorRotate, &Self::mirrorAudioSource, &Self::mirrorMoveAudioClip);
    OnceUnlessBusy(UIGamePlay::seatPosition, &Self::seatAudioSource, &Self::seatAudioClip);
    OnceUnlessBusy(GamePlay::FuelLoad, &Self::fuelLoadAudioSource, &Self::fuelLoadAudioClip);
    _hooks.Add(GamePlay::FuelLoadBreak, {this, &Self::FuelLoadBreak});
    _hooks.Add(Events::UIMenu::SoundSettingsSaved, {this, &Self::SoundSettingsSaved});
    // Entering and leaving the truck set the wiper level directly, without asking which camera is
    // active.
    _hooks.AddLinked(this, GamePlay::EnteredTruck, [this] { SetWiperVolume(1); });
    _hooks.AddLinked(this, GamePlay::ExitedTruck, [this] { SetWiperVolume(0); });
    // Applies the current levels now, since the event comes only at the next save.
    SoundSettingsSaved();
}

// Nothing waits for the load; until it completes, the horn event plays the clip set on the
// component.
void SoundController::OnStarted() { FittedHornAsync(this).Forget(); }

void SoundController::SoundSettingsSaved() {
    // Without live settings the sources keep the volumes they have.
    const auto* settings = LiveSoundSettings();
    if (!settings) return;
    for (const SourceRef* source :
         {&hornAudioSource, &blinkerAudioSource, &signalAudioSource, &parkingBrakeAudioSource,
          &parkingBrakeAirAudioSource, &wiperAudioSource, &windowAudioSource, &headlightOnAudioSource,
          &headlightOffAudioSource, &sunVisorAudioSource, &airConditionerAudioSource, &mirrorAudioSource,
          &seatAudioSource, &gearReverseAudioSource, &trailerLockAudioSource, &alertAudioSource,
          &fuelLoadAudioSource, &fuelLowAudioSource})
        if (*source) (*source)->setVolume(settings->EffectsSound);
}

// The air conditioner and the wipers run until switched off, with their sources' own loop settings.
void SoundController::StartRunningSound(const SourceRef& source, const ClipRef& clip) {
    // The object must be active before Play, because WiperStartStop silences the wipers by
    // deactivating it.
    source->gameObject().SetActive(true);
    // A source already sounding is neither restarted nor given the clip again.
    if (source->playing()) return;
    source->setClip(clip.get());
    source->Play();
}

void SoundController::PlayAirCondition() {
    // exchange stores the flipped flag and returns the old one: from false, wasOn is false, the
    // flag becomes true and the sound starts. The flip comes before the source check, so the flag
    // follows the switch even when no source is set.
    const bool wasOn = std::exchange(airCondition, !airCondition);
    if (!airConditionerAudioSource) return;
    if (wasOn)
        airConditionerAudioSource->Stop();
    else
        StartRunningSound(airConditionerAudioSource, airConditionerAudioClip);
}

void SoundController::WiperStartStop() {
    // Flipped ahead of the source check, as in PlayAirCondition.
    const bool wereRunning = std::exchange(wiperBool, !wiperBool);
    if (!wiperAudioSource) return;
    // Switching the source's object off silences it.
    if (wereRunning)
        wiperAudioSource->gameObject().SetActive(false);
    else
        StartRunningSound(wiperAudioSource, wiperAudioClip);
}

void SoundController::ChangedCamera() {
    // With no camera manager this counts as outside the cab, so the wipers fall silent.
    const bool inCab =
        CameraManager::Instance && CameraManager::Instance->ActiveCameraTypeGame() == JovCameraTypeGame::Inside;
    SetWiperVolume(inCab ? 1.f : 0.f);
}

void SoundController::SetWiperVolume(float volume) {
    // Only the volume changes; running wipers go on playing at 0 and are heard again from wherever
    // they have got to.
    if (wiperAudioSource) wiperAudioSource->setVolume(volume);
}

void SoundController::Signal(LightsController::SignalLightStatus status) {
    using Status = LightsController::SignalLightStatus;
    if (!signalAudioSource) return;
    signalAudioSource->setClip(signalAudioClip.get());
    engine::Log::Info(std::string("Signal - LightStatus : ") + StatusName(status));
    // A value outside the enum's four leaves whatever is playing untouched.
    if (status != Status::off && status != Status::on && status != Status::left && status != Status::right) return;
    // From left to right the sound stops and starts again; on off it stops and the Play below is
    // skipped.
    if (signalAudioSource->playing()) signalAudioSource->Stop();
    // Every change of side or hazard starts the ticking again from the top.
    if (status != Status::off) signalAudioSource->Play();
}

void SoundController::LongLight(LightsController::FrontLightStatus status) {
    // This is the switch-off sound: longLight itself is silent here, and any other status plays
    // it.
    if (status != LightsController::FrontLightStatus::longLight)
        PlayOnceUnlessBusy(headlightOffAudioSource, headlightOffClip);
}

void SoundController::ChangeDirection(int direction) {
    // Only -1 counts as reverse; 0, 1 or any other value is silent.
    if (direction == -1) PlayOnceUnlessBusy(gearReverseAudioSource, gearReverseClip);
}

void SoundController::FuelLoadBreak() {
    // Cuts the sound short, which also frees the source, so the next FuelLoad event is not dropped
    // as busy.
    if (fuelLoadAudioSource && fuelLoadAudioSource->playing()) fuelLoadAudioSource->Stop();
}

// The horn fitted to the player's selected truck, whichever truck this cab belongs to.
engine::Task<> SoundController::FittedHornAsync(engine::Ref<SoundController> self) {
    // The lookup goes from the profile's selected truck id to the owned truck, from its horn
    // instance id to the owned horn, and from that to the catalogue id used as the load key. A gap
    // at any step returns and leaves hornClip as it was.
    PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || !AssetManager::Instance) co_return;
    const auto& general = backend->pfProfile.profileGeneral;
    if (!general) co_return;
    const auto* truck = OwnedInstance(backend->pfInventory.truckList, general->SelectedTruckInstanceId);
    if (!truck || !truck->inventoryTruckData || !truck->inventoryTruckData->HornInstanceId) co_return;
    const auto* horn = OwnedInstance(backend->pfInventory.hornList, truck->inventoryTruckData->HornInstanceId);
    if (!horn || !horn->ItemId || horn->ItemId->empty()) co_return;

    // The id is a catalogue key: one the catalogue does not know loads nothing.
    engine::LoadHandle<engine::AudioClip> load = co_await AssetManager::Instance->LoadAudioClipAsync(*horn->ItemId);
    // The controller may have been destroyed during the load, so self is tested before any member
    // is used. The inventory pointers above are not used past the wait either.
    if (!self || !load.Result()) {
        // A load can be valid and still have no clip, or arrive after the controller has gone; it
        // has to be given back here because nothing else holds it.
        if (load.IsValid()) engine::Streaming::Release(load);
        co_return;
    }
    // _fittedHorn takes over the load, and hornClip refers to the clip it keeps loaded.
    self->hornClip = self->_fittedHorn.Replace(std::move(load));
}

}  // namespace Jov
