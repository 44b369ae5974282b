/*
 * Adds the game's own driving feel, sounds and dashboard to the kit's vehicle controller. The
 * kit's physics step runs first, then the speed display and the offroad drag follow; steering,
 * cruise control, engine sound and crash contacts are separate methods that read or overwrite the
 * kit's inputs and state. Each frame adds the braking pull, the stop check and the needles. Tuning
 * values come from the TruckProperties on the same object, held in scp, and most code that needs
 * them copes with its absence. Lamps and the stop panel are reached through UI events, not
 * directly.
 */
#include "truck/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/MissionManager.h"
#include "presentation/QualityManager.h"
#include "truck/LightsController.h"
#include "truck/TruckProperties.h"
#include "ui/gameplay/DashboardFullPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace Jov {

using engine::Mathf;
using BrakeLightStatus = Nested::LightsController::BrakeLightStatus;
using ReverseLightStatus = Nested::LightsController::ReverseLightStatus;

namespace {

constexpr double kEngineStartSeconds = 1;
constexpr float kCrashSoundMinDistance = 5;
constexpr float kCrashSoundMaxDistance = 20;
// The kit's contact sparks are short-lived; their objects go once they have played.
constexpr double kContactParticleSeconds = 2;

bool InMenuScene() {
    return JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::MenuScene;
}

// The tag may sit on the object that was hit or on the collider's own object, so both are looked
// at, each with its own tag.
bool IsPedestrian(const engine::Contact& contact) {
    if (contact.gameObject && contact.gameObject->CompareTag("citizen")) return true;
    return contact.collider && contact.collider->gameObject().CompareTag("Enemy");
}

}  // namespace

void VehicleController::OnCreated() {
    scp = Get<TruckProperties>();
    lightsController = gameObject().FindAbove<LightsController>();
    // The cab wheel turns from its authored pose until an engine start takes it again.
    if (SteeringWheel) steeringWheelRotation_ = SteeringWheel->localRotation();
    platform::vehicle::VehicleController::OnCreated();
}

void VehicleController::OnStarted() {
    platform::vehicle::VehicleController::OnStarted();
    _spawnManager = SpawnManager::Instance;
    _missionManager = MissionManager::Instance;
    _gameManager = GameManager::Instance;
    // Tried again in case the properties were not there yet when the truck was created.
    if (!scp) scp = Get<TruckProperties>();
    if (scp) {
        if (scp->speedArrow) speedArrow = &scp->speedArrow->transform();
        if (scp->rpmArrow) rpmArrow = &scp->rpmArrow->transform();
        rpmArrowMultiplier = scp->rpmArrowMultiplier;
    }
    // Low quality turns damage off altogether. Otherwise damage is set up only where the gameplay
    // UI exists, so a truck shown without that UI skips it.
    const bool lowQuality = QualityManager::Instance &&
                            QualityManager::Instance->GetQuality() == MAVO3::Server::Domain::Models::QualityType::Low;
    if (lowQuality)
        useDamage = false;
    else if (useDamage && UIManagerGamePlay::Instance)
        DamageInit();
    defaultEngineTorque = engineTorque;
    if (scp && scp->suspensionSoundPefab)
        suspensionSound = engine::BuiltIn::Instantiate(scp->suspensionSoundPefab.get(), transform().position(),
                                                       transform().rotation(), &gameObject());
    // The authored volume range, kept so that UpdateDisplaySettings can scale from it each time.
    // Scaling the live values would pile up: 0.8 at half effects gives 0.4, and going back to full
    // must give 0.8 again.
    tmpMinVolumeSound = minEngineSoundVolume;
    tmpMaxVolumeSound = maxEngineSoundVolume;
}

void VehicleController::OnEnabled() {
    platform::vehicle::VehicleController::OnEnabled();
    currentGear = 0;
    lightsController = gameObject().FindAbove<LightsController>();
    _hooks.Add(Events::UIGamePlay::UpdateDisplaySettings, {this, &VehicleController::UpdateDisplaySettings});
}

void VehicleController::OnDisabled() {
    platform::vehicle::VehicleController::OnDisabled();
    _hooks.RemoveAll();
}

// ---- engine ----

void VehicleController::StartEngine() {
    // Takes the cab wheel's present pose as the new zero that MoveNeedles turns from.
    if (SteeringWheel) steeringWheelRotation_ = SteeringWheel->localRotation();
    StartRoutine(EngineStart());
}

// The engine counts as off during the one-second start, so code that tests engineRunning sees it
// running only after the wait.
engine::Routine VehicleController::EngineStart() {
    engineRunning = false;
    co_await engine::Wait::GameSeconds(kEngineStartSeconds);
    engineRunning = true;
    fuelInput = 1;
}

void VehicleController::StopEngine() {
    engine::Log::Info("StartEngine ");
    engineRunning = false;
}

void VehicleController::CruiseEnabled(bool active, float km) {
    activeCruise = active;
    cruiseKM = km;
}

void VehicleController::CarRepair() { repairNow = true; }

void VehicleController::UpdateDisplaySettings() {
    // Without the backend's settings the authored volumes apply in full.
    float effects = 1;
    if (PlayFabManager::Instance) effects = PlayFabManager::Instance->GetPfSettings()->soundSettings->EffectsSound;
    minEngineSoundVolume = tmpMinVolumeSound * effects;
    maxEngineSoundVolume = tmpMaxVolumeSound * effects;
}

// A direction of -1 means reverse. The change also puts the gearbox in semi-automatic mode, and
// nothing here takes it out again.
void VehicleController::GearDirectionChange(int dir) {
    isReverseGear = dir == -1;
    semiAutomaticGear = true;
    ChangingGear(dir);
}

// ---- lamps ----

void VehicleController::BrakeDown() { BrakeLight(true); }
void VehicleController::HandBrakeDown() { BrakeLight(true); }
void VehicleController::BrakeUp() { BrakeLight(false); }
void VehicleController::HandBrakeUp() { BrakeLight(false); }

// Foot brake and handbrake share one lamp state, so the latest call decides it. With a direction
// other than 1 or -1 no event goes out and the lamps stay as they were.
void VehicleController::BrakeLight(bool on) {
    if (direction != 1 && direction != -1) return;
    Events::UIGamePlay::OnOffBrakeLight.Call(on ? BrakeLightStatus::brakeLightOn : BrakeLightStatus::off);
}

// Every gear but -1 sends the off status, so leaving reverse for whichever gear puts the lamp out.
void VehicleController::ChangingGearEnded(int gear) {
    Events::UIGamePlay::ReverseOnOffLight.Call(gear == -1 ? ReverseLightStatus::reverseLight
                                                          : ReverseLightStatus::offLight);
}

// ---- the physics step ----

// Not scaled by the step's length: the steering feel follows the physics rate.
void VehicleController::SmoothSteering() {
    if (!scp) {
        platform::vehicle::VehicleController::SmoothSteering();
        return;
    }
    const float handling = scp->stockHandling;
    const auto curve = [this](float x) { return scp->curveHandlingSpeed.Evaluate(x); };
    float rate = 0;
    if (speed < 1) {
        // At a standstill with no steering request the wheels stay where they were left instead of
        // centring.
        if (steerInput == 0) return;
        rate = handling / curve(speed);
    } else {
        // True when the request lies towards the centre from the present steering, which includes
        // simply letting go: at -0.5 with a request of 0 it holds. Such moves get a higher factor
        // than steering further out.
        const bool counterSteer =
            (steerInput > _steerInput && _steerInput < 0) || (steerInput < _steerInput && _steerInput > 0);
        // An AI truck reads the curve at its present speed. The player's rate uses fixed points on
        // the curve, 48 and 35, so above walking pace it does not vary with speed: with a setting
        // of 1, handling 0.5 and a curve value of 100 at 35, steering out moves 0.04 per step.
        if (AIController)
            rate = handling / curve(speed) * (counterSteer ? 2.6f : 1.7f);
        else
            rate = counterSteer ? steerSettingsValue * handling / curve(48) * 18
                                : steerSettingsValue * handling / curve(35) * 8;
    }
    if (!std::isfinite(rate)) rate = 2;  // a flat curve reading 0: no smoothing, the request at once
    // MoveTowards stops at the request, so a large rate cannot overshoot it. The fallback of 2 is
    // enough to cross from -1 to 1 in one step.
    _steerInput = Mathf::MoveTowards(_steerInput, steerInput, rate);
}

// The band is kept as the truck has always driven: it speeds up again between +0.5 and +0.75 over the target.
void VehicleController::EngineStepEnded() {
    // While cruise is on, both pedal inputs are overwritten on each call, so values set earlier do
    // not survive. The braking band is tested first; below it the throttle is either shut, inside
    // the coasting band, or fully open, with nothing between.
    if (!activeCruise) return;
    const float target = cruiseKM;
    if (speed > target + kCruiseBrakeAbove) {
        gasInput = 0;
        brakeInput = kCruiseBrake;
        return;
    }
    brakeInput = 0;
    gasInput = speed > target + kCruiseCoastFrom && speed <= target + kCruiseCoastTo ? 0.0f : 1.0f;
}

void VehicleController::OnPhysicsStep() {
    platform::vehicle::VehicleController::OnPhysicsStep();
    // Only a truck not driven by AI writes to the dashboard; otherwise other trucks would
    // overwrite the player's speed.
    if (!AIController && DashboardFullPanel::Instance) DashboardFullPanel::Instance->ShowSpeed(speed);
    OffroadDragAndDust();
}

void VehicleController::OffroadDragAndDust() {
    if (!scp || !scp->offroadParticle || !rigid) return;
    engine::GameObject& dust = *scp->offroadParticle;
    auto* particles = dust.FindBelow<engine::ParticleSystem>(true);
    // A positive offroadValue means the truck is on rough ground: drag and dust start at once and
    // the fade-out timer is held at zero.
    if (offroadValue > 0) {
        // A rating that is not positive would make the drag endless; such a truck only gets the base drag.
        const float rating = scp->defaultOffroad;
        // A higher rating means less drag: an offroadValue of 1 adds 0.1 to the base with a rating
        // of 2, and 0.05 with a rating of 4.
        rigid->drag = (rating > 0 ? offroadValue / 5 / rating : 0.0f) + kBaseDrag;
        dust.SetActive(true);
        if (particles) particles->emissionEnabled = true;
        offroadParticleTime = 0;
        return;
    }
    // Back on the road the drag drops at once, but the dust goes in two stages: emission stops
    // first, and the object is hidden later so that particles already in the air can fade. That
    // needs kDustStopSeconds to be shorter than kDustHideSeconds.
    rigid->drag = kBaseDrag;
    offroadParticleTime += static_cast<float>(engine::Time::frameDelta());
    if (!dust.activeSelf()) return;
    if (offroadParticleTime > kDustStopSeconds && particles) particles->emissionEnabled = false;
    if (offroadParticleTime > kDustHideSeconds) dust.SetActive(false);
}

// ---- engine sound, from each driven wheel's torque step ----

void VehicleController::ApplyEngineSound(float /*motorTorque*/) {
    if (InMenuScene()) return;
    // With a 0.02 s physics step this is 1 and the pitch reaches its target in a single call; with
    // 0.01 s it is 0.5, half the gap each call.
    const float lerp = static_cast<float>(engine::Time::fixedStep()) * 50;
    // The pitch rises with engine speed: at 850 rpm it is midway between the lowest and the
    // highest.
    const float targetPitch = Mathf::Lerp(minEngineSoundPitch, maxEngineSoundPitch, engineRPM / 1700);
    engine::AudioSource* on = engineSoundOn.get();
    engine::AudioSource* off = engineSoundOff.get();
    engine::AudioSource* idle = engineSoundIdle.get();

    if (engineRunning) {
        if (on && !on->playing()) on->Play();
        if (idle && !idle->playing()) idle->Play();
        // Arms the shutdown sound. The branch below plays it once and clears the flag, so it does
        // not restart on each call while the engine is off.
        onceEngineStarted = true;
        if (off) off->Stop();
        if (direction == 1 && reversingSound) reversingSound->Stop();
    } else {
        if (on) on->setPitch(Mathf::Lerp(on->pitch(), 0, lerp));
        if (idle) idle->setPitch(Mathf::Lerp(idle->pitch(), 0, lerp));
        if (onceEngineStarted) {
            if (off) {
                off->setPitch(1);
                off->Play();
            }
            engine::Log::Info("Play");
            onceEngineStarted = false;
        }
        // Once both loops have faded to a pitch of 0.1 or less they are stopped, and the return
        // keeps the code below from raising the pitch again. A missing source counts as faded.
        if ((!on || on->pitch() <= 0.1f) && (!idle || idle->pitch() <= 0.1f)) {
            if (on) on->Stop();
            if (idle) idle->Stop();
            return;
        }
        if (reversingSound) reversingSound->Stop();
    }

    if (on) {
        on->setVolume(Mathf::Clamp(gasInput, minEngineSoundVolume, maxEngineSoundVolume));
        on->setPitch(Mathf::Lerp(on->pitch(), targetPitch, lerp));
    }
    if (off) off->setVolume(0.7f);
    if (idle) {
        const float half = 0.5f * maxEngineRPM;
        // The idle loop is loudest at 0 rpm and silent at half the maximum: with a maximum of
        // 6000, 1500 rpm gives half volume. A maximum of zero counts as fully faded and avoids the
        // division.
        idle->setVolume(Mathf::Lerp(maxEngineSoundVolume, 0, half > 0 ? engineRPM / half : 1.0f));
        idle->setPitch(Mathf::Lerp(idle->pitch(), targetPitch, lerp));
    }
    if (suspensionSound)
        if (auto* source = suspensionSound->Get<engine::AudioSource>()) source->setVolume(0.25f);
}

// ---- crashes, before the kit counts the damage ----

void VehicleController::CrashContact(const engine::Contact& contact) {
    if (contact.contacts.empty()) return;
    // Checked before the layer, clip-list and walking tests, so those do not silence a hit on a
    // pedestrian. It makes no sparks.
    if (IsPedestrian(contact)) {
        PlayCrashSound("Crash Sound AI AudioSource", 2);
        return;
    }
    const bool ignored = contact.gameObject && contact.gameObject->layer() == kIgnoredCrashLayer;
    if (crashClips.empty() || ignored || (CharacterManager::Instance && CharacterManager::Instance->Walking())) return;
    // A hit taken by a collider on the truck's parent object makes no crash sound but still throws
    // sparks.
    const bool ownParent = contact.thisCollider && &contact.thisCollider->gameObject() == gameObject().parent();
    if (!ownParent) {
        if (contact.gameObject && contact.gameObject->layer() == kTrafficLayer)
            PlayCrashSound("Crash Sound AI AudioSource", 1);
        else
            PlayCrashSound("Crash Sound AudioSource", 0);
    }
    // One burst per contact event, at the first contact point, however many points were reported.
    if (contactParticles)
        if (engine::GameObject* sparks = engine::BuiltIn::Instantiate(
                contactParticles.get(), contact.contacts.front().point, engine::Quaternion::identity()))
            engine::World::Destroy(sparks, kContactParticleSeconds);
}

// A sound object of its own on the truck, gone once its clip has played.
void VehicleController::PlayCrashSound(const char* name, std::size_t clip) {
    // An index past the list or an empty slot just stays silent, so a truck may carry fewer than
    // three clips.
    if (clip >= crashClips.size() || !crashClips[clip]) return;
    engine::GameObject* object = engine::GameObject::Create(name, &gameObject());
    object->transform().setLocalPosition(engine::Vector3::zero());
    auto* source = object->Add<engine::AudioSource>();
    source->setClip(crashClips[clip].get());
    source->setMinDistance(kCrashSoundMinDistance);
    source->setMaxDistance(kCrashSoundMaxDistance);
    source->setVolume(crashVolume);
    if (!source->playing()) source->Play();
    // Removal is timed by the clip's length. Since each crash has its own object, a new one does
    // not cut off a sound still playing.
    engine::World::Destroy(object, crashClips[clip]->length());
}

// ---- every frame ----

void VehicleController::OnFrame() {
    // Applied once per frame, as the truck has always braked: the pull grows with the frame rate.
    if (rigid && brakeInput > 0.5f && direction == 1) rigid->AddRelativeForce(engine::Vector3{0, 0, -10 * speed});
    if (!AIController) DetectStop();
    MoveNeedles();
}

// The timer runs on whether the truck moves or not, so the panel opens at the next check after a
// stop, not a fixed time after it. Between checks, moving faster than 1 sends the closing event
// each frame; a speed of exactly 1 sends neither.
void VehicleController::DetectStop() {
    timeStopCar += static_cast<float>(engine::Time::frameDelta());
    if (timeStopCar > kStopCheckSeconds) {
        timeStopCar = 0;
        if (engineRunning && speed < 1) Events::UIGamePlay::StopPanelOpener.Call(true);
    } else if (engineRunning && speed > 1) {
        Events::UIGamePlay::StopPanelOpener.Call(false);
    }
}

void VehicleController::MoveNeedles() {
    const float dt = static_cast<float>(engine::Time::frameDelta());
    // The needle is set straight from the speed, 145 degrees for 125 on the dial: a reading of 50
    // gives 58 degrees.
    if (speedArrow) speedArrow->setLocalRotation(engine::Quaternion::Euler(speed * mileMultiplier * 145 / 125, 0, 0));
    if (rpmArrow && rpmArrowMultiplier != 0) {
        // The needle rests at zero up to 3500 rpm and stops rising at 6000: with a multiplier of
        // 25, 6000 rpm gives 100 degrees. It turns at no more than 100 degrees per second, which
        // smooths jumps in engine speed.
        const float angle = (Mathf::Clamp(engineRPM, 3500.0f, 6000.0f) - 3500) / rpmArrowMultiplier;
        rpmArrow->setLocalRotation(
            engine::Quaternion::RotateTowards(rpmArrow->localRotation(), engine::Quaternion::Euler(angle, 0, 0), 100 * dt));
    }
    // Follows the front left wheel by 4% of the remaining gap each frame, not scaled by time:
    // towards 30 degrees the first frame adds 1.2. The result is an absolute angle applied to the
    // stored pose, so it does not build up from frame to frame.
    if (FrontLeftWheelCollider && FrontLeftWheelCollider->wheelCollider)
        steerFloat = Mathf::Lerp(steerFloat, FrontLeftWheelCollider->wheelCollider->steerAngle, 0.04f);
    // The cab wheel turns about its own column, from where it stood when the engine started.
    if (SteeringWheel)
        SteeringWheel->setLocalRotation(steeringWheelRotation_ * engine::Quaternion::Euler(steerFloat, 0, 0));
}

}  // namespace Jov
