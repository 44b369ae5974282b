/*
 * Runs a truck's headlights, rear lamps, reverse lamps and turn signals as small state machines,
 * driven by bus events on the player's own truck. A change switches the flare group, lights and
 * dashboard lamps that belong to it, and for all but the signals also informs the flares' dimmers.
 * Headlight changes set the tail lamps too, and releasing the brake returns to what the headlights
 * call for. The signals pulse through tweens that move the local x of two carrier transforms; the
 * frame step copies that x into flares and projectors. A camera change decides again which groups
 * may show.
 */
#include "truck/LightsController.h"

#include <string>

#include "core/events/groups/Time.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/Log.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Projector.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "truck/LensFlareBrightness.h"
#include "truck/LensFlareSpawner.h"
#include "truck/TruckProperties.h"
#include "ui/gameplay/DashboardFullPanel.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

using QualityType = MAVO3::Server::Domain::Models::QualityType;

// Empty references are skipped, so a truck may lack any lamp object switched through here.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) SetActive(object, active);
}

// Without a camera manager the camera counts as outside, so groups are shown rather than hidden.
bool CabCamera() {
    return CameraManager::Instance && CameraManager::Instance->ActiveCameraTypeGame() == JovCameraTypeGame::Inside;
}

bool InScene(JovSceneType type) {
    return JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == type;
}

// The dimmers of a group's flares, in marker order.
template <class F>
void ForEachDimmer(const engine::Ref<LensFlareSpawner>& group, F f) {
    if (!group) return;
    for (const auto& flare : group->lensFlare)
        if (flare)
            if (auto* dimmer = flare->gameObject().Get<LensFlareBrightness>()) f(*dimmer);
}

void SwitchFlares(const engine::Ref<LensFlareSpawner>& group, bool on) {
    if (group) group->SwitchFlares(on);
}

void ShowGroup(const engine::Ref<LensFlareSpawner>& group, bool shown) {
    if (group) group->Show(shown);
}

// The light is looked for on the beam's first child only; a beam without children, or without a
// light there, is left as it is.
void SetBeamLight(const engine::Ref<engine::GameObject>& beam, float intensity) {
    if (!beam || beam->transform().ChildCount() == 0) return;
    if (auto* light = beam->transform().Child(0)->gameObject().Get<engine::Light>()) {
        light->intensity = intensity;
        light->range = LightsController::kBeamRange;
    }
}

engine::Material* IndicatorMaterial(engine::GameObject* indicator) {
    auto* renderer = indicator ? indicator->Get<engine::MeshRenderer>() : nullptr;
    return renderer ? renderer->OwnMaterial() : nullptr;
}

// The hazard button and the signal buttons move the shown state by this table; the stored state exchanges on
// and off (see tempSignalStatus).
LightsController::SignalLightStatus Exchanged(LightsController::SignalLightStatus s) {
    using S = LightsController::SignalLightStatus;
    // This swap is its own inverse, so the same function encodes the stored state and decodes it
    // again; left and right pass through unchanged.
    if (s == S::on) return S::off;
    if (s == S::off) return S::on;
    return s;
}

LightsController::SignalLightStatus NextShown(LightsController::SignalLightStatus shown,
                                              LightsController::SignalLightStatus request) {
    using S = LightsController::SignalLightStatus;
    // Asking for the side already shown ends it, while asking for the other side goes straight
    // across: right shown and left requested gives left. An off request is the toggle: on becomes
    // off, and off, left or right becomes on.
    switch (request) {
        case S::off: return shown == S::on ? S::off : S::on;
        case S::on: return shown == S::off ? S::off : S::on;
        case S::left: return shown == S::left ? S::off : S::left;
        case S::right: return shown == S::right ? S::off : S::right;
    }
    return shown;
}

}  // namespace

void LightsController::OnCreated() {
    truckProperties = Get<TruckProperties>();
    if (QualityManager::Instance) _qualitySettings = QualityManager::Instance->GetQuality();
    SetActive(lowFrontLensProjector, false);
    SetActive(highFrontLensProjector, false);
    SetActive(lowFrontLensLightHigh, false);
    SetActive(highFrontLensLightHigh, false);
    // Without a game sky the truck keeps its daytime default.
    isNight = EnvironmentManagerGame::Instance && EnvironmentManagerGame::Instance->SkyClockAtNight();
}

void LightsController::OnEnabled() {
    // A truck marked OtherPlayer subscribes to nothing here, so the local player's buttons and
    // brake do not reach its lamps.
    if (OtherPlayer) return;
    namespace UIGamePlay = Events::UIGamePlay;
    using Self = LightsController;
    _hooks.AddLinked(this, UIGamePlay::ShortLight, [this] { ChangeFrontLightStatus(); });
    _hooks.AddLinked(this, UIGamePlay::Blink, [this] { Blink(); });
    _hooks.Add(UIGamePlay::SignalOnOff, {this, &Self::ChangeSignalLightStatus});
    _hooks.Add(UIGamePlay::SignalLeft, {this, &Self::ChangeSignalLightStatus});
    _hooks.Add(UIGamePlay::SignalRight, {this, &Self::ChangeSignalLightStatus});
    _hooks.Add(UIGamePlay::OnOffBrakeLight, {this, &Self::ChangeBrakeLightStatus});
    _hooks.Add(UIGamePlay::ReverseOnOffLight, {this, &Self::ChangeReverseLightStatus});
    _hooks.AddLinked(this, UIGamePlay::BrakeDown, [this] { ChangeBrakeLightStatus(BrakeLightStatus::brakeLightOn); });
    _hooks.Add(UIGamePlay::BrakeUp, {this, &Self::BrakeUp});
    _hooks.Add(UIGamePlay::ChangedCamera, {this, &Self::ChangedCamera});
    // Only the flag changes. The reverse projectors read it when reverse is engaged, so a truck
    // already reversing at sunset does not get them until it next enters reverse.
    _hooks.AddLinked(this, Events::Time::OnSunset, [this] { isNight = true; });
    _hooks.AddLinked(this, Events::Time::OnSunrise, [this] { isNight = false; });
}

void LightsController::OnStarted() {
    // Intensity and range are set once; later headlight changes only switch the beam objects on
    // and off.
    SetBeamLight(lowFrontLensLightHigh, kDippedIntensity);
    SetBeamLight(highFrontLensLightHigh, kMainBeamIntensity);
}

// ---- headlights ----

void LightsController::ChangeFrontLightStatus() {
    // Must come before the switch below, because the dimmers work from the state being left. Going
    // from offLight to shortLight, they receive offLight and take shortLightVal.
    ForEachDimmer(frontLights, [this](LensFlareBrightness& dimmer) { dimmer.ChangedFrontLightStatus(status); });
    switch (status) {
        case FrontLightStatus::offLight: status = FrontLightStatus::shortLight; break;
        case FrontLightStatus::shortLight: status = FrontLightStatus::longLight; break;
        case FrontLightStatus::longLight: status = FrontLightStatus::offLight; break;
    }
    SwitchFlares(frontLights, true);

    TruckProperties* cab = truckProperties.get();
    const bool dipped = status == FrontLightStatus::shortLight;
    const bool mainBeam = status == FrontLightStatus::longLight;
    if (dipped || mainBeam) {
        SetActive(lowFrontLensLightHigh, dipped);
        SetActive(highFrontLensLightHigh, mainBeam);
        if (cab) {
            SetActive(cab->dippedBeamIndicator, dipped);
            SetActive(cab->highBeamIndicator, mainBeam);
        }
        // Seen from the cab, the group stays as it was; ChangedCamera shows it once the camera is
        // outside.
        ShowUnlessInside(frontLights.get());
        // Either beam lights the tail lamps, and the off branch below puts them out.
        ChangeBrakeLightStatus(BrakeLightStatus::backLightOn);
    } else {
        ShowGroup(frontLights, false);
        SetActive(lowFrontLensLightHigh, false);
        SetActive(highFrontLensLightHigh, false);
        if (_qualitySettings == QualityType::Low) {
            SetActive(lowFrontLensProjector, false);
            SetActive(highFrontLensProjector, false);
        }
        ShowGroup(nightWhiteLights, false);
        ShowGroup(nightOrangeLights, false);
        if (cab) {
            SetActive(cab->dippedBeamIndicator, false);
            SetActive(cab->highBeamIndicator, false);
        }
        ChangeBrakeLightStatus(BrakeLightStatus::off);
    }
    // BrakeUp reads this copy to choose between tail lamps and darkness when the brake is
    // released.
    tempLightStatus = status;
    if (!OtherPlayer && DashboardFullPanel::Instance) DashboardFullPanel::Instance->ChangedFrontLightStatus(status);
}

void LightsController::Blink() { StartRoutine(Flash()); }

engine::Routine LightsController::Flash() {
    // Three steps through a cycle of three states end where they began: off, dipped, main, off, or
    // dipped, main, off, dipped. A headlight press during a gap adds one step, so the flash then
    // ends one state further on.
    ChangeFrontLightStatus();
    co_await engine::Wait::GameSeconds(kFlashFirstGap);
    ChangeFrontLightStatus();
    co_await engine::Wait::GameSeconds(kFlashSecondGap);
    ChangeFrontLightStatus();
}

// ---- rear and reverse ----

void LightsController::ChangeBrakeLightStatus(BrakeLightStatus requested) {
    tempBrakeLightStatus = requested;
    // Three requests give two flags: brakeLightOn is lit and braking, with projector and
    // kBrakeIntensity; backLightOn is only lit, with kTailIntensity and no projector; off is
    // neither, with intensity 0.
    const bool lit = requested != BrakeLightStatus::off;
    const bool braking = requested == BrakeLightStatus::brakeLightOn;
    ShowGroup(brakeLights, lit);
    SetActive(brakeProjector, braking);
    if (brakeMat) brakeMat->SetFloat(kIntensity, braking ? kBrakeIntensity : lit ? kTailIntensity : 0.0f);
    SetActive(brakeObject, lit);
    ForEachDimmer(brakeLights, [requested](LensFlareBrightness& dimmer) { dimmer.ChangedBrakeLightStatus(requested); });
    // The flares' own objects are switched on even for an off request; there the hidden group and
    // a state factor of 0 keep them dark.
    SwitchFlares(brakeLights, true);
}

void LightsController::BrakeUp() {
    // With the dipped beam on, releasing the brake drops the lamps to the tail level; with the
    // headlights off they go dark.
    ChangeBrakeLightStatus(tempLightStatus != FrontLightStatus::offLight ? BrakeLightStatus::backLightOn
                                                                        : BrakeLightStatus::off);
}

void LightsController::ChangeReverseLightStatus(ReverseLightStatus requested) {
    ForEachDimmer(reverseLights,
                  [requested](LensFlareBrightness& dimmer) { dimmer.ChangedReverseLightStatus(requested); });
    SwitchFlares(reverseLights, true);
    if (requested == ReverseLightStatus::reverseLight) {
        // Only entering reverse shows the group and, at night, the projectors; a repeated request
        // leaves them alone.
        if (tempReverseLightStatus != ReverseLightStatus::reverseLight) {
            ShowGroup(reverseLights, true);
            if (isNight) SetAllActive(reverseNightLensProjectors, true);
        }
    } else {
        ShowGroup(reverseLights, false);
        // Done without asking isNight, since the sun may have risen after the projectors were
        // switched on.
        SetAllActive(reverseNightLensProjectors, false);
    }
    tempReverseLightStatus = requested;
}

// ---- signals ----

LightsController::SignalLightStatus LightsController::ShownSignalLightStatus() const {
    return Exchanged(tempSignalStatus);
}

void LightsController::ChangeSignalLightStatus(SignalLightStatus request) {
    SwitchFlares(signalLights, true);
    // The fades stop on every request, because ShowSignal returns early for off. Rewinding also
    // matters to the next fade, which starts from the current alpha: stopped at 0.7, it would
    // swing only between 0.7 and 1.
    StopAndRewind(_fadeLeft);
    StopAndRewind(_fadeRight);
    // The transition works on the decoded state, and the result is encoded again. With left shown,
    // a left request gives off, stored as on; a following off request decodes that to off and
    // gives on, stored as off.
    const SignalLightStatus shown = NextShown(ShownSignalLightStatus(), request);
    tempSignalStatus = Exchanged(shown);
    ShowSignal(shown);
}

void LightsController::ShowSignal(SignalLightStatus shown) {
    TruckProperties* cab = truckProperties.get();
    engine::GameObject* leftIndicator = cab ? cab->leftSignalIndicator.get() : nullptr;
    engine::GameObject* rightIndicator = cab ? cab->rightSignalIndicator.get() : nullptr;
    if (shown == SignalLightStatus::off) {
        SetAllActive(leftSignalProjectors, false);
        SetAllActive(rightSignalProjectors, false);
        if (leftIndicator) leftIndicator->SetActive(false);
        if (rightIndicator) rightIndicator->SetActive(false);
        SwitchFlares(signalLights, false);
        Events::UIGamePlay::ChangedSignalLightStatus.Call(SignalLightStatus::off);
        return;
    }
    // The hazard state on passes both tests, so it lights both sides; left and right each fail
    // one.
    const bool left = shown != SignalLightStatus::right;
    const bool right = shown != SignalLightStatus::left;
    ShowUnlessInside(signalLights.get());
    StopAndRewind(_pulseLeft);
    StopAndRewind(_pulseRight);
    // Both carriers return to 0 before any pulse starts, so hazard pulses begin level. A side that
    // is not lit stays at 0, and its flares get brightness 0.
    for (const auto* carrier : {&signalTempLeft, &signalTempRight})
        if (*carrier) (*carrier)->setLocalPosition(engine::Vector3::zero());
    if (left) StartPulse(_pulseLeft, signalTempLeft);
    if (right) StartPulse(_pulseRight, signalTempRight);
    SetAllActive(leftSignalProjectors, left);
    SetAllActive(rightSignalProjectors, right);
    if (left) StartIndicatorFade(_fadeLeft, leftIndicator);
    if (right) StartIndicatorFade(_fadeRight, rightIndicator);
    if (leftIndicator) leftIndicator->SetActive(left);
    if (rightIndicator) rightIndicator->SetActive(right);
    Events::UIGamePlay::ChangedSignalLightStatus.Call(shown);
    if (shown == SignalLightStatus::on) engine::Log::Info("SignalLightStatus.on");
    if (shown == SignalLightStatus::left) engine::Log::Info("SignalLightStatus.left");
}

void LightsController::StartPulse(engine::Tween& pulse, const engine::Ref<engine::Transform>& carrier) {
    if (!carrier) return;
    engine::Transform* moved = carrier.get();
    // The x swings between its starting value and signalPower, kPulseSeconds each way, without
    // end. The lambdas hold a raw pointer to the carrier's transform, so the tween is linked to
    // that object and must not outlive it.
    pulse = engine::Tween::To([moved] { return moved->localPosition().x; },
                              [moved](float x) {
                                  engine::Vector3 p = moved->localPosition();
                                  p.x = x;
                                  moved->setLocalPosition(p);
                              },
                              signalPower, kPulseSeconds)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetLink(&moved->gameObject());
}

void LightsController::StartIndicatorFade(engine::Tween& fade, engine::GameObject* indicator) {
    engine::Material* material = IndicatorMaterial(indicator);
    // An indicator without a material does not fade, but ShowSignal still switches its object on
    // and off.
    if (!material) return;
    fade = engine::Tween::Fade(
               material, [material] { return material->color().a; },
               [material](float a) {
                   engine::Color c = material->color();
                   c.a = a;
                   material->setColor(c);
               },
               1, kPulseSeconds)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetLink(indicator);
}

// Back to where it began, then gone: a new pulse or fade is made for the next state.
void LightsController::StopAndRewind(engine::Tween& tween) {
    // Rewinding has to precede the kill, which drops the tween it acts on. This also runs on
    // handles that never held a tween, as on the first signal request.
    tween.Rewind();
    tween.Kill();
    tween = {};
}

void LightsController::OnFrame() {
    if (!signalLights) return;
    const float left = signalTempLeft ? signalTempLeft->localPosition().x : 0;
    const float right = signalTempRight ? signalTempRight->localPosition().x : 0;
    bool anyLeft = false;
    bool anyRight = false;
    for (std::size_t i = 0; i < signalLights->lensFlare.size(); ++i) {
        engine::LensFlare* flare = signalLights->lensFlare[i].get();
        if (!flare) continue;
        // Marker order decides the side: of four flares, 0 and 2 follow the left carrier, 1 and 3
        // the right.
        const bool even = i % 2 == 0;
        // A fresh value every frame matters, because the signal dimmer multiplies the flare's
        // brightness in place; without it the scaling would build on its own result.
        flare->brightness = even ? left : right;
        (even ? anyLeft : anyRight) = true;
    }
    if (anyLeft) PulsePatches(leftSignalProjectors, left);
    if (anyRight) PulsePatches(rightSignalProjectors, right);
}

void LightsController::PulsePatches(const std::vector<engine::Ref<engine::GameObject>>& patches, float x) const {
    for (const auto& patch : patches) {
        auto* projector = patch ? patch->Get<engine::Projector>() : nullptr;
        engine::Material* material = projector ? projector->material.get() : nullptr;
        if (!material) continue;
        engine::Color c = material->GetColor(kProjectorColor);
        // A carrier at x = 0.25 gives the projector an alpha of 0.5.
        c.a = 2 * x;
        material->SetColor(kProjectorColor, c);
    }
}

// ---- camera ----

void LightsController::ShowUnlessInside(LensFlareSpawner* group) const {
    // This can show a group but never hides one; hiding for the cab is left to ChangedCamera.
    if (group && !CabCamera()) group->Show(true);
}

void LightsController::ChangedCamera() {
    if (InScene(JovSceneType::MenuScene)) {
        SwitchFlares(frontLights, true);
        SwitchFlares(brakeLights, true);
        return;
    }
    if (!InScene(JovSceneType::GameScene)) return;
    // Hidden with the cab camera; outside it every lit group shows, also one switched on from the cab.
    const bool outside = !CabCamera();
    // Both conditions are worked out from the current state, so headlights switched on in the cab
    // appear on leaving it. Brake and reverse groups are not touched here.
    ShowGroup(frontLights, outside && status != FrontLightStatus::offLight);
    ShowGroup(signalLights, outside && ShownSignalLightStatus() != SignalLightStatus::off);
}

// Headlight and signal states, running tweens and truckProperties are not in this list; OnCreated
// looks truckProperties up on the component's own object.
ENGINE_COPYABLE_DEFINE(LightsController, engine::Component, shortLightVal, longLightVal, reverseLightVal, brakeLights,
                       frontLights, reverseLights, signalLights, nightWhiteLights, nightOrangeLights,
                       lowFrontLensProjector, highFrontLensProjector, lowFrontLensLightHigh, highFrontLensLightHigh,
                       leftSignalProjectors, rightSignalProjectors, signalPower, signalTempLeft, signalTempRight,
                       brakeProjector, reverseNightLensProjectors, tempBrakeLightStatus, frontLensPivotLeft,
                       frontLensPivotRight, backLensPivotLeft, backLensPivotRight, OtherPlayer, brakeMat, brakeObject);

}  // namespace Jov
