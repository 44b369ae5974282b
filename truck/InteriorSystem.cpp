/*
 * Runs the driver's cab by turning UI and gameplay events into tweens, lamps, lights and spawned
 * objects on the parts TruckProperties refers to. OnCreated fetches that component before anything
 * else, because the set-up and the handlers reach the cab through it. The quality level sizes the
 * mirrors and, together with the last weather and the active camera, decides whether the rain
 * windows show. The wipers run as a routine whose tweens and mask copies are cleaned up by the
 * stop path, while OnFrame keeps the interior light matched to the sky's main light.
 */
#include "truck/InteriorSystem.h"

#include <string>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "gameplay/HitchHikingPerson.h"
#include "models/json/ModelEnum.h"
#include "platform/sky/Sky.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "presentation/SoundController.h"
#include "truck/TruckProperties.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Without a camera manager this counts as being outside the cab, so mirrors and rain windows go
// off.
bool CabCamera() {
    return CameraManager::Instance && CameraManager::Instance->ActiveCameraTypeGame() == JovCameraTypeGame::Inside;
}

bool InScene(JovSceneType type) {
    return JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == type;
}

// Snow counts as wet too, so it brings up the rain windows and the wiper masks.
bool Wet(M::WeatherCondition weather) {
    return weather == M::WeatherCondition::Rainy || weather == M::WeatherCondition::LightRainy ||
           weather == M::WeatherCondition::Snowy;
}

// Without an environment the answer is None, which Wet treats as dry.
M::WeatherCondition CurrentWeather() {
    return EnvironmentManagerGame::Instance ? EnvironmentManagerGame::Instance->currentWeatherCondition
                                            : M::WeatherCondition::None;
}

// Moves an object's local x to `x` in the cab's move time.
engine::Tween SlideX(engine::GameObject* part, float x) {
    // A missing part yields an empty tween instead of a null, as RightWindow chains a callback
    // onto the result.
    if (!part) return {};
    engine::Vector3 end = part->transform().localPosition();
    end.x = x;
    return engine::Tween::MoveLocal(&part->transform(), end, InteriorSystem::kMoveSeconds);
}

}  // namespace

// Defined here, where RenderTexture is a complete type: the unique_ptr holding the mirror texture
// needs that to delete it.
InteriorSystem::InteriorSystem() = default;
InteriorSystem::~InteriorSystem() = default;

// Gives the mirrors' far clip distance and the side of their square texture. High and Ultra share
// a 512 texture and differ only in how far the mirrors see.
InteriorSystem::MirrorSettings InteriorSystem::MirrorSettingsFor(QualityType quality) {
    switch (quality) {
        case QualityType::Low: return {50, 128};
        case QualityType::Normal: return {70, 256};
        case QualityType::High: return {100, 512};
        case QualityType::Ultra: return {150, 512};
    }
    // Reached only by a value outside the four levels, which then gets the Normal settings.
    return {70, 256};
}

// ---- set-up ----

void InteriorSystem::OnCreated() {
    _truckProperties = Get<TruckProperties>();
    _weather = CurrentWeather();
    // Has to follow the fetch of _truckProperties, since the mirror cameras are reached through
    // it.
    ApplyQualitySettings();
    // The seat's starting place is kept as the base for SeatPosition, so later adjustments do not
    // add up.
    if (const engine::Transform* seat = SeatTransform()) seatPos = {seat->localPosition().x, seat->localPosition().y};
}

// The seat is the parent of the inside camera's transform, so moving it moves the driver's eye
// along. Null when the truck, the eye or its parent is absent.
engine::Transform* InteriorSystem::SeatTransform() const {
    const engine::Transform* eye = _truckProperties ? _truckProperties->insideCameraTransform.get() : nullptr;
    return eye ? eye->parent() : nullptr;
}

void InteriorSystem::ApplyQualitySettings() {
    // With no quality manager the level already held stays in force.
    if (QualityManager::Instance) qualitySettings = QualityManager::Instance->GetQuality();
    engine::Log::Info("Quality : " + std::string(M::ModelEnum::Name(qualitySettings)));
    if (!_truckProperties) return;
    const MirrorSettings settings = MirrorSettingsFor(qualitySettings);
    for (engine::Camera* mirror : {_truckProperties->leftCamera.get(), _truckProperties->rightCamera.get()})
        if (mirror) mirror->farClipPlane = settings.farClip;
    engine::Camera* right = _truckProperties->rightCamera.get();
    if (!right) return;
    // A texture cannot change its size once created: it is given back and made again at the new size.
    engine::RenderTexture* texture = right->targetTexture.get();
    if (!texture) {
        // Owned by this component; the camera only gets a pointer to it. A later quality change
        // finds it as the target and resizes it below.
        _ownMirrorTexture = std::make_unique<engine::RenderTexture>(settings.textureSize, settings.textureSize);
        right->targetTexture = _ownMirrorTexture.get();
        return;
    }
    // Going from High to Ultra ends here, as both use 512 and only the far clip changes.
    if (texture->width() == settings.textureSize && texture->height() == settings.textureSize) return;
    // Asked before Release, so that only a texture that was in use is created again.
    const bool wasCreated = texture->IsCreated();
    texture->Release();
    texture->SetSize(settings.textureSize, settings.textureSize);
    if (wasCreated) texture->Create();
}

void InteriorSystem::OnEnabled() {
    namespace UIGamePlay = Events::UIGamePlay;
    namespace GamePlay = Events::GamePlay;
    using Self = InteriorSystem;
    // The same set-up as in OnCreated, so new display settings reach the mirrors during play.
    _hooks.AddLinked(this, Events::UIMenu::UpdateDisplaySettings, [this] { ApplyQualitySettings(); });
    _hooks.Add(UIGamePlay::WiperStartStop, {this, &Self::WiperStartStop});
    _hooks.Add(UIGamePlay::WiperWaterStartStop, {this, &Self::WiperWaterStartStop});
    _hooks.Add(UIGamePlay::SunVisor, {this, &Self::SunVisor});
    _hooks.Add(UIGamePlay::RightWindow, {this, &Self::RightWindow});
    _hooks.Add(UIGamePlay::LeftWindow, {this, &Self::LeftWindow});
    _hooks.Add(UIGamePlay::lMirrorRotate, {this, &Self::LeftMirrorRotate});
    _hooks.Add(UIGamePlay::rMirrorRotate, {this, &Self::RightMirrorRotate});
    _hooks.Add(UIGamePlay::seatPosition, {this, &Self::SeatPosition});
    _hooks.Add(UIGamePlay::RGBLight, {this, &Self::RGBLight});
    _hooks.Add(UIGamePlay::StartEngine, {this, &Self::StartEngine});
    _hooks.Add(UIGamePlay::HandBrakeDown, {this, &Self::HandBrakeDown});
    _hooks.Add(UIGamePlay::HandBrakeUp, {this, &Self::HandBrakeUp});
    _hooks.Add(UIGamePlay::ChangedCamera, {this, &Self::ChangedCamera});
    _hooks.Add(GamePlay::HitchhikingEnter, {this, &Self::HitchhikingEnter});
    _hooks.Add(GamePlay::HitchhikingExit, {this, &Self::HitchhikingExit});
    _hooks.Add(GamePlay::WeatherChanged, {this, &Self::WeatherChanged});
    _hooks.Add(GamePlay::GarageSpawnCompleted, {this, &Self::GarageSpawnCompleted});
}

void InteriorSystem::OnStarted() {
    if (_truckProperties) {
        // They come on with the cab camera.
        for (engine::Camera* mirror : {_truckProperties->leftCamera.get(), _truckProperties->rightCamera.get()})
            if (mirror) mirror->gameObject().SetActive(false);
    }
    // In the menu the sky light is taken only while no interior light is set. As long as
    // skyMainLight is empty, OnFrame leaves the interior light alone.
    if (InScene(JovSceneType::GameScene) || (InScene(JovSceneType::MenuScene) && !interiorLight)) TakeSkyLight();
}

void InteriorSystem::TakeSkyLight() {
    if (EnvironmentManagerGame::Instance && EnvironmentManagerGame::Instance->skyMain)
        skyMainLight = EnvironmentManagerGame::Instance->skyMain->light;
    // Keeps the coloured light on the interior layer, so it does not tint what lies outside the
    // cab.
    if (_truckProperties && _truckProperties->insideRGBLight)
        _truckProperties->insideRGBLight->cullingMask = engine::LayerMask::FromNames({kInteriorLayer});
}

void InteriorSystem::OnFrame() {
    if (!EnvironmentManagerGame::Instance || !interiorLight || !skyMainLight) return;
    // The light sits where the cab's own light is, but takes its direction, colour and a share of
    // its strength from the sky.
    if (_truckProperties && _truckProperties->insideRGBLight)
        interiorLight->transform().setPosition(_truckProperties->insideRGBLight->transform().position());
    interiorLight->transform().setRotation(skyMainLight->transform().rotation());
    interiorLight->color = skyMainLight->color;
    interiorLight->intensity = skyMainLight->intensity * kSkyLightShare;
    interiorLight->shadows = engine::LightShadows::None;
}

// ---- wipers ----

void InteriorSystem::WiperStartStop() {
    // One event serves for both start and stop, so the flag decides which of the two this call is.
    started = !started;
    isLooping = started;
    engine::GameObject* lamp = _truckProperties ? _truckProperties->wiperIndicator.get() : nullptr;
    if (started) {
        // Kept so that StopWipers can end the routine.
        co = StartRoutine(Wipe());
        if (lamp) lamp->SetActive(true);
        return;
    }
    StopWipers();
    if (lamp) lamp->SetActive(false);
}

void InteriorSystem::StopWipers() {
    // Stopped first, so the routine cannot begin a sweep or add copies during the clean-up.
    StopRoutine(co);
    // Lets the next start make its copies anew.
    wiperParentDone = false;
    for (const auto& copy : goList)
        if (copy) engine::World::Destroy(copy.get());
    goList.clear();
    // The wipers glide back to rest instead of jumping. The tweens stay in the list until the next
    // Sweep sorts them out.
    for (const engine::Tween& sweep : _sweeps) sweep.SmoothRewind();
}

engine::Routine InteriorSystem::Wipe() {
    // Looked up on the first run and reused afterwards.
    if (!sc) sc = gameObject().FindBelow<SoundController>(true);
    while (true) {
        if (!isLooping) {
            co_await engine::Wait::NextFrame();
            continue;
        }
        Sweep();
        // The first wait covers the way out and the second the way back, so the copies are made
        // while the wipers stand at the far end, once per start.
        co_await engine::Wait::GameSeconds(kSweepSeconds);
        if (!wiperParentDone) MakeRestingCopies();
        co_await engine::Wait::GameSeconds(kSweepSeconds);
        // Sweep switches the sound's object on again for the next round.
        if (engine::AudioSource* sound = sc ? sc->wiperAudioSource.get() : nullptr) sound->gameObject().SetActive(false);
        co_await engine::Wait::NextFrame();
    }
}

void InteriorSystem::Sweep() {
    // A sweep rewound to rest stands paused until it is let go; one still on its way back is left to get there.
    for (const engine::Tween& done : _sweeps)
        if (!done.IsPlaying()) done.Kill();
    // Drops only the handles; a tween that is still playing finishes by itself.
    _sweeps.clear();
    if (_truckProperties) {
        const auto& wipers = _truckProperties->wipers;
        const auto& poses = _truckProperties->wipersAnimatedPoint;
        const engine::Curve* ease =
            EnvironmentManagerGame::Instance ? &EnvironmentManagerGame::Instance->wiperAnimationCurve : nullptr;
        // Wiper i goes with pose i and the shorter list sets the end: with three wipers and two
        // poses the third stays still.
        for (std::size_t i = 0; i < wipers.size() && i < poses.size(); ++i) {
            if (!wipers[i] || !poses[i]) continue;
            // Two yoyo loops make one trip out and one back, each of kSweepSeconds, in step with
            // the two waits in Wipe.
            engine::Tween sweep =
                engine::Tween::RotateLocal(wipers[i].get(), poses[i]->localEulerAngles(), kSweepSeconds)
                    .SetLoops(2, engine::LoopType::Yoyo);
            if (ease) sweep.SetEase(*ease);
            _sweeps.push_back(sweep);
        }
    }
    engine::AudioSource* sound = sc ? sc->wiperAudioSource.get() : nullptr;
    if (!sound) return;
    // Must come before the sound is played, as Wipe leaves this object switched off after each
    // round.
    sound->gameObject().SetActive(true);
    sound->PlayOnce(sc->wiperAudioClip.get());
    sound->setVolume(kWiperVolume);
}

// The wiped patch of each wiper, left where the wiper rests.
void InteriorSystem::MakeRestingCopies() {
    if (!_truckProperties) return;
    for (const auto& wiper : _truckProperties->wipers) {
        if (!wiper || wiper->ChildCount() == 0) continue;
        // The first child is taken as the wiper's mask, here and in SetActivePassiveWiperMasks.
        const engine::Transform* mask = wiper->Child(0);
        engine::GameObject* parent = wiper->parent() ? &wiper->parent()->gameObject() : nullptr;
        // The copy goes under the wiper's parent, not the wiper, so it stays in place while the
        // wiper swings on.
        engine::GameObject* copy =
            engine::BuiltIn::Instantiate(&mask->gameObject(), mask->position(), mask->rotation(), parent);
        if (!copy) continue;
        // No longer below the wiper, the copy would otherwise lose the wiper's scale.
        copy->transform().setLocalScale(wiper->localScale());
        // Remembered for StopWipers, which destroys the copies.
        goList.emplace_back(copy);
    }
    // Set even when no wiper had a mask, so the search is not repeated with every sweep.
    wiperParentDone = true;
}

void InteriorSystem::WiperWaterStartStop(bool on) {
    if (!_truckProperties) return;
    for (const auto& water : _truckProperties->wiperWater) SetActive(water, on);
}

void InteriorSystem::SetActivePassiveWiperMasks() {
    if (!_truckProperties) return;
    // Asks the environment directly instead of using _weather, which changes only with the weather
    // event.
    const bool wet = Wet(CurrentWeather());
    for (const auto& wiper : _truckProperties->wipers)
        if (wiper && wiper->ChildCount() > 0) wiper->Child(0)->gameObject().SetActive(wet);
}

// ---- windows, visor, mirrors, seat ----

void InteriorSystem::SunVisor() {
    sunvisor = !sunvisor;
    // Both ends are fixed local x values, so a press in mid-move simply sends the visor to the
    // other end.
    if (_truckProperties) SlideX(_truckProperties->SunWisor.get(), sunvisor ? kSunVisorDown : 0);
}

void InteriorSystem::RightWindow() {
    rWindow = !rWindow;
    engine::Tween move = SlideX(_truckProperties ? _truckProperties->RWindow.get() : nullptr, rWindow ? kWindowOpen : 0);
    // Copied, so the callback reports what this press asked for even if the window is toggled
    // again before the move ends.
    const bool open = rWindow;
    move.OnComplete([open] { Events::UIGamePlay::LWindowOpened.Call(open); });
}

void InteriorSystem::LeftWindow() {
    lWindow = !lWindow;
    if (_truckProperties) SlideX(_truckProperties->LWindow.get(), lWindow ? kWindowOpen : 0);
}

// Sideways input turns the mirror about y, and upward input about x with the sign reversed: v =
// (0.5, 1) gives x = -kMirrorDegrees and y = half of kMirrorDegrees. The angles are absolute, so
// the same v gives the same pose again.
void InteriorSystem::RotateMirror(engine::Camera* mirror, engine::Vector2 v) {
    if (mirror)
        engine::Tween::RotateLocal(&mirror->transform(), engine::Vector3{-kMirrorDegrees * v.y, kMirrorDegrees * v.x, 0},
                                   kMoveSeconds);
}

void InteriorSystem::LeftMirrorRotate(engine::Vector2 v) {
    if (_truckProperties) RotateMirror(_truckProperties->leftCamera.get(), v);
}

void InteriorSystem::RightMirrorRotate(engine::Vector2 v) {
    if (_truckProperties) RotateMirror(_truckProperties->rightCamera.get(), v);
}

void InteriorSystem::SeatPosition(engine::Vector2 v) {
    engine::Transform* seat = SeatTransform();
    if (!seat) return;
    // Measured from the starting place, so v = (0, 0) brings the seat back there; the seat's depth
    // is left as it is.
    const engine::Vector3 end{seatPos.x + kSeatStep * v.x, seatPos.y + kSeatStep * v.y, seat->localPosition().z};
    engine::Tween::MoveLocal(seat, end, kMoveSeconds);
}

// ---- cab light and lamps ----

void InteriorSystem::RGBLight(engine::Color c) {
    if (!_truckProperties) return;
    if (engine::Light* light = _truckProperties->insideRGBLight.get()) {
        light->color = c;
        // White with no alpha is the colour picker's "off".
        light->gameObject().SetActive(!(c == engine::Color{1, 1, 1, 0}));
    }
    // The neon strip takes the colour in any case, even when the light itself was just switched
    // off.
    if (const engine::Transform* neon = _truckProperties->neon.get())
        if (auto* renderer = neon->gameObject().Get<engine::MeshRenderer>())
            if (engine::Material* material = renderer->OwnMaterial()) material->SetColor(kNeonTint, c);
}

void InteriorSystem::SetLamps(bool on) {
    if (!_truckProperties) return;
    const TruckProperties& cab = *_truckProperties;
    for (const auto* lamp : {&cab.brakeIndicator, &cab.dippedBeamIndicator, &cab.engineWarningIndicator,
                             &cab.fuelIndicator, &cab.hazardIndicator, &cab.highBeamIndicator, &cab.wiperIndicator})
        SetActive(*lamp, on);
}

void InteriorSystem::StartEngine() { StartRoutine(LampTest()); }

// Each press runs its own test; a later press does not keep the lamps lit past the first one's end.
engine::Routine InteriorSystem::LampTest() {
    SetLamps(true);
    co_await engine::Wait::GameSeconds(kLampTestSeconds);
    SetLamps(false);
}

void InteriorSystem::HandBrakeDown() {
    engine::GameObject* lamp = _truckProperties ? _truckProperties->brakeIndicator.get() : nullptr;
    // A second press of the handbrake puts the lamp out again; HandBrakeUp puts it out whatever
    // its state.
    if (lamp) lamp->SetActive(!lamp->activeSelf());
}

void InteriorSystem::HandBrakeUp() {
    if (_truckProperties) SetActive(_truckProperties->brakeIndicator, false);
}

// ---- camera, passengers, weather ----

void InteriorSystem::ChangedCamera() {
    // Mirrors are active only in the cab view. The rain windows depend on the same view, so they
    // are decided again below.
    const bool inCab = CabCamera();
    if (_truckProperties)
        for (engine::Camera* mirror : {_truckProperties->leftCamera.get(), _truckProperties->rightCamera.get()})
            if (mirror) mirror->gameObject().SetActive(inCab);
    DecideRainWindows();
}

void InteriorSystem::HitchhikingEnter(int personId) {
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    // Counts as 0 without an environment, so the check below turns every id away before
    // environment is dereferenced.
    const std::size_t count = environment ? environment->hitchHikingSittingPersons.size() : 0;
    // Ids start at 1: with three persons 1 to 3 are valid, and 3 picks the entry at index 2.
    // Testing for less than 1 first keeps a negative id from being cast to a huge unsigned number.
    if (personId < 1 || static_cast<std::size_t>(personId) > count) {
        engine::Log::Warning("HitchhikingEnter: no seated passenger " + std::to_string(personId) + " of " +
                             std::to_string(count));
        return;
    }
    engine::Transform* seat = _truckProperties ? _truckProperties->hitchhikingTransform.get() : nullptr;
    if (!seat) {
        engine::Log::Warning("HitchhikingEnter: the cab has no passenger seat");
        return;
    }
    // Made a child of the seat, so the passenger travels with the truck.
    engine::GameObject* person = engine::BuiltIn::Instantiate(environment->hitchHikingSittingPersons[personId - 1],
                                                              seat->position(), seat->rotation(), &seat->gameObject());
    if (!person) return;
    HitchHikingPerson* passenger = person->Require<HitchHikingPerson>();
    passenger->personID = personId;
    passenger->price = kPassengerPrice;
    // HitchhikingExit finds the passenger through this, not through the id it is given.
    tmpHitchPerson = passenger;
}

void InteriorSystem::HitchhikingExit(int) {
    if (tmpHitchPerson) engine::World::Destroy(&tmpHitchPerson->gameObject());
}

void InteriorSystem::WeatherChanged(WeatherCondition weather) {
    // Stored because a later camera change has to decide the windows without a new weather event.
    _weather = weather;
    DecideRainWindows();
}

void InteriorSystem::DecideRainWindows() {
    // All three must hold: snow seen from the cab at High shows the windows, while Low hides them
    // in any weather.
    const bool shown = Wet(_weather) && CabCamera() && qualitySettings != QualityType::Low;
    if (!_truckProperties) return;
    for (const auto* window :
         {&_truckProperties->frontRainWindow, &_truckProperties->rightRainWindow, &_truckProperties->leftRainWindow})
        SetActive(*window, shown);
}

void InteriorSystem::GarageSpawnCompleted() {
    if (!interiorLight && !_interiorLightLoading) {
        _interiorLightLoading = true;
        return;
    }
    // A second chance for a sky light that was not there at the start; the flag keeps later events
    // from trying again.
    if (!skyMainLight && !_skyMainLightLoading) {
        _skyMainLightLoading = true;
        TakeSkyLight();
    }
}

// Only the interior light is listed for copying; hooks, sweeps, mask copies and the mirror texture
// belong to one cab.
ENGINE_COPYABLE_DEFINE(InteriorSystem, engine::Component, interiorLight);

}  // namespace Jov
