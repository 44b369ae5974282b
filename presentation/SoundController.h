#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector2.h"
#include "engine/resources/AudioClip.h"
#include "presentation/HeldAudioClip.h"
#include "truck/LightsController.h"

namespace Jov {

// The cab's mechanical sounds: horn, indicators, wipers, windows, lights, visor, mirrors, seat, reverse gear,
// air conditioner, refuelling and the driver-assistant alert, each on its own source, played when the driving
// UI or the truck raises its event. Every source follows the player's effects volume, except that the wiper is
// heard only from the cab view. Its horn is the one fitted to the player's selected truck, found by the horn's
// catalogue item id: with none fitted, or an id the catalogue does not know, the horn set here plays.
// It plays nothing on its own initiative.
class SoundController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> hornAudioSource;
    engine::Ref<engine::AudioClip> hornClip;
    engine::Ref<engine::AudioSource> blinkerAudioSource;
    engine::Ref<engine::AudioClip> blinkerClip;
    engine::Ref<engine::AudioSource> signalAudioSource;
    engine::Ref<engine::AudioClip> signalAudioClip;
    engine::Ref<engine::AudioSource> parkingBrakeAudioSource;
    engine::Ref<engine::AudioClip> parkingBrakeAudioClip;
    engine::Ref<engine::AudioSource> parkingBrakeAirAudioSource;
    engine::Ref<engine::AudioClip> parkingBrakeAirAudioClip;
    engine::Ref<engine::AudioSource> wiperAudioSource;
    engine::Ref<engine::AudioClip> wiperAudioClip;
    engine::Ref<engine::AudioSource> windowAudioSource;
    engine::Ref<engine::AudioClip> windowAudioClip;
    engine::Ref<engine::AudioSource> headlightOnAudioSource;
    engine::Ref<engine::AudioClip> headlightOnClip;
    engine::Ref<engine::AudioSource> headlightOffAudioSource;
    engine::Ref<engine::AudioClip> headlightOffClip;
    engine::Ref<engine::AudioSource> sunVisorAudioSource;
    engine::Ref<engine::AudioClip> sunVisorAudioClip;
    engine::Ref<engine::AudioSource> airConditionerAudioSource;
    engine::Ref<engine::AudioClip> airConditionerAudioClip;
    engine::Ref<engine::AudioSource> mirrorAudioSource;
    engine::Ref<engine::AudioClip> mirrorMoveAudioClip;
    engine::Ref<engine::AudioSource> seatAudioSource;
    engine::Ref<engine::AudioClip> seatAudioClip;
    engine::Ref<engine::AudioSource> gearReverseAudioSource;
    engine::Ref<engine::AudioClip> gearReverseClip;
    engine::Ref<engine::AudioSource> trailerLockAudioSource;
    engine::Ref<engine::AudioClip> trailerLockAudioClip;
    engine::Ref<engine::AudioSource> alertAudioSource;
    engine::Ref<engine::AudioClip> alertAudioClip;
    engine::Ref<engine::AudioSource> fuelLoadAudioSource;
    engine::Ref<engine::AudioClip> fuelLoadAudioClip;
    engine::Ref<engine::AudioSource> fuelLowAudioSource;
    engine::Ref<engine::AudioClip> fuelLowAudioClip;

    // The wipers and the air conditioner are running; both start off with each truck.
    bool wiperBool = false;
    bool airCondition = false;

    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override { _hooks.RemoveAll(); }
    void OnDestroyed() override { _fittedHorn.Release(); }

    // The effects volume on every source that is set.
    void SoundSettingsSaved();

    ENGINE_COPYABLE(engine::Component, hornAudioSource, hornClip, blinkerAudioSource, blinkerClip, signalAudioSource,
                    signalAudioClip, parkingBrakeAudioSource, parkingBrakeAudioClip, parkingBrakeAirAudioSource,
                    parkingBrakeAirAudioClip, wiperAudioSource, wiperAudioClip, windowAudioSource, windowAudioClip,
                    headlightOnAudioSource, headlightOnClip, headlightOffAudioSource, headlightOffClip,
                    sunVisorAudioSource, sunVisorAudioClip, airConditionerAudioSource, airConditionerAudioClip,
                    mirrorAudioSource, mirrorMoveAudioClip, seatAudioSource, seatAudioClip, gearReverseAudioSource,
                    gearReverseClip, trailerLockAudioSource, trailerLockAudioClip, alertAudioSource, alertAudioClip,
                    fuelLoadAudioSource, fuelLoadAudioClip, fuelLowAudioSource, fuelLowAudioClip);

private:
    using SourceRef = engine::Ref<engine::AudioSource>;
    using ClipRef = engine::Ref<engine::AudioClip>;

    // Binds `event` to one play of the clip on its source, unless that source is playing already; the event's
    // arguments are not used.
    template <class... Args>
    void OnceUnlessBusy(Event<Args...>& event, SourceRef SoundController::*source, ClipRef SoundController::*clip);
    static void PlayOnceUnlessBusy(const SourceRef& source, const ClipRef& clip);
    static void StartRunningSound(const SourceRef& source, const ClipRef& clip);

    void PlayAirCondition();
    void WiperStartStop();
    void ChangedCamera();
    void Signal(LightsController::SignalLightStatus status);
    void LongLight(LightsController::FrontLightStatus status);
    void ChangeDirection(int direction);
    void FuelLoadBreak();
    void SetWiperVolume(float volume);

    static engine::Task<> FittedHornAsync(engine::Ref<SoundController> self);

    EventHooks _hooks;
    // The load of the fitted horn's clip, given back with the controller.
    HeldAudioClip _fittedHorn;
};

}  // namespace Jov
