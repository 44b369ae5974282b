// The weather steps of the game environment: the preset, the objects each weather places and takes away, the
// rain on the cab windows and the snow on the decals.
#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/rendering/Shader.h"
#include "engine/resources/BuiltIn.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/Fog.h"
#include "truck/InteriorSystem.h"
#include "truck/TruckProperties.h"

namespace Jov {

using WeatherCondition = EnvironmentManagerGame::WeatherCondition;

// Points at the member holding the preset, so a null result means the weather has no preset at
// all, while the reference pointed to may itself be empty. A new weather needs its case here, or
// the sky stays on the former preset.
const engine::Ref<platform::sky::Sky>* EnvironmentManagerGame::PresetOf(WeatherCondition weather) const {
    switch (weather) {
        case WeatherCondition::Sunny: return &skySunnyDay;
        case WeatherCondition::SunnyClear: return &skySunnyClearDay;
        case WeatherCondition::SunnyCloudy: return &skySunnyCloudyDay;
        case WeatherCondition::Cloudy: return &skyCloudyDay;
        case WeatherCondition::Rainy: return &skyRainDay;
        case WeatherCondition::LightRainy: return &skyLightRainDay;
        case WeatherCondition::Snowy: return &skySnowDay;
        case WeatherCondition::SnowyDark: return &skySnowDarkDay;
        case WeatherCondition::Dusty: return &skyDustDay;
        case WeatherCondition::Foggy: return &skyFoggyDay;
        case WeatherCondition::LessFoggy: return &skyLessFoggyDay;
        case WeatherCondition::None: break;
    }
    return nullptr;
}

// Condition and preset are set before the announcement, so listeners that read them back find the
// new weather. None is announced too but leaves currentSky as it was.
void EnvironmentManagerGame::CheckCurrentWeather(WeatherCondition weather) {
    currentWeatherCondition = weather;
    // The fog fade and the snow tween both take fogTime, so in the menu scene both last one second
    // from here on.
    if (_menuScene) fogTime = 1;
    if (const auto* preset = PresetOf(weather)) currentSky = *preset;
    Events::GamePlay::WeatherChanged.Call(weather);
}

// Applies a weather in order: decals, then its own objects, then rain windows, friction and the
// sky in use. None leaves at once and changes none of these.
void EnvironmentManagerGame::SetEnvironmentMaterials(WeatherCondition weather, float duration) {
    switch (weather) {
        case WeatherCondition::Sunny:
        case WeatherCondition::SunnyClear:
        case WeatherCondition::SunnyCloudy: SnowDecalStartStop(false); SetWeatherSunny(duration); break;
        case WeatherCondition::Cloudy: SnowDecalStartStop(false); SetWeatherCloudy(duration); break;
        case WeatherCondition::Rainy: SnowDecalStartStop(false); SetWeatherRainy(duration); break;
        case WeatherCondition::LightRainy: SnowDecalStartStop(false); SetWeatherLightRainy(duration); break;
        case WeatherCondition::Snowy: SnowDecalStartStop(true); SetWeatherSnowy(duration); break;
        case WeatherCondition::SnowyDark: SnowDecalStartStop(true); SetWeatherSnowyDark(duration); break;
        case WeatherCondition::Dusty: SnowDecalStartStop(false); SetWeatherDusty(duration); break;
        case WeatherCondition::Foggy: SnowDecalStartStop(false); SetWeatherFoggy(duration); break;
        case WeatherCondition::LessFoggy: SnowDecalStartStop(false); SetWeatherLessFoggy(duration); break;
        case WeatherCondition::None: return;
    }
    // Rain on the glass goes with the rain. Snow is the cab's to judge: its own rule counts snow as wet and has
    // decided already on the weather's announcement, so hiding the windows here would undo that.
    if (weather != WeatherCondition::Rainy && weather != WeatherCondition::LightRainy &&
        weather != WeatherCondition::Snowy)
        SetRainWindow(false);
    Events::GamePlay::GetFrictions.Call(static_cast<int>(weather));
    // From here StepReflections reads its hour from the main sky; until this has run, or while
    // there is no main sky, it has nothing to read and does nothing.
    todSkyGame = skyMain;
    todTimeGame = skyMain ? skyMain->gameObject().Get<platform::sky::SkyClock>() : nullptr;
}

// ---- the per-weather steps; the duration is not read: every fade takes fogTime ----

void EnvironmentManagerGame::SetWeatherSunny(float) {
    currentWeatherParticle = nullptr;
    PlaceFog(sunnyFog);
    // The flares belong to the daytime sun, so sunny weather that begins at night clears any left
    // over instead of placing new ones.
    if (isNight)
        DestroySunnyFlares();
    else
        PlaceSunnyFlares();
}

void EnvironmentManagerGame::SetWeatherCloudy(float) {
    currentWeatherParticle = nullptr;
    PlaceFog(cloudyFog);
}

void EnvironmentManagerGame::SetWeatherRainy(float) {
    // PlaceParticles leaves the rain inactive in the showroom or garage, so its active state also
    // decides whether the windows are hidden or the cab is asked.
    if (PlaceParticles(rainParticles)) SetRainWindow(rainParticles.instance->activeSelf());
    PlaceFog(rainFog);
}

void EnvironmentManagerGame::SetWeatherLightRainy(float) {
    if (PlaceParticles(lightrainParticles)) SetRainWindow(lightrainParticles.instance->activeSelf());
    PlaceFog(lightrainFog);
}

void EnvironmentManagerGame::SetWeatherSnowy(float) {
    // Unless rndSnowy is 0, this weather places neither particles nor fog, and
    // currentWeatherParticle keeps its former value.
    if (rndSnowy != 0) return;
    PlaceParticles(snowParticles);
    PlaceFog(snowFog);
}

// Places no particles or fog; what shows of this weather here is the snow on the decals and the
// sky preset. currentFog stays what it was.
void EnvironmentManagerGame::SetWeatherSnowyDark(float) { currentWeatherParticle = nullptr; }

void EnvironmentManagerGame::SetWeatherDusty(float) {
    currentWeatherParticle = nullptr;
    PlaceFog(dustFog);
}

void EnvironmentManagerGame::SetWeatherFoggy(float) {
    currentWeatherParticle = nullptr;
    PlaceFog(FoggyFog);
}

void EnvironmentManagerGame::SetWeatherLessFoggy(float) {
    currentWeatherParticle = nullptr;
    PlaceFog(LessFoggyFog);
}

// ---- placing ----

bool EnvironmentManagerGame::PlaceParticles(WeatherObject& particles) {
    // Cleared first, so a missing prefab or a failed copy leaves no particle of the former weather
    // as the current one. An earlier instance is not destroyed here: DestroyWeatherObjects has to
    // come before the same weather is placed again, or the old copy loses its reference.
    currentWeatherParticle = nullptr;
    if (!particles.prefab) return false;
    particles.instance = engine::BuiltIn::Instantiate(particles.prefab, &gameObject());
    if (!particles.instance) return false;
    // Indoors the object is still created, only inactive, so it can be switched on later without
    // placing it again.
    particles.instance->SetActive(!(ShowRoomEnteredBool || GarageEnteredBool));
    if (particles.instance->ChildCount() > 0) currentWeatherParticle = particles.instance->Child(0);
    return true;
}

// Places the fog invisible and fades it in over fogTime. Without a prefab or a copy it returns
// early, and currentFog and its distance stay those of the former fog.
void EnvironmentManagerGame::PlaceFog(WeatherFog& fog) {
    if (!fog.prefab) return;
    engine::GameObject* object = engine::BuiltIn::Instantiate(fog.prefab, &gameObject());
    if (!object) return;
    fog.instance = object;
    if (Fog* volume = object->Get<Fog>(); volume && volume->FogMat) {
        // The fog gets a material of its own, because the fade and the tint in PlaceFogObject
        // write to it every frame and would otherwise change the shared one. The WeatherFog owns
        // this copy, so it must live as long as the object uses it.
        fog.material = std::make_unique<engine::Material>(*volume->FogMat);
        engine::Material* material = fog.material.get();
        volume->FogMat = material;
        engine::Color color = material->GetColor(engine::Material::kMainColor);
        // With an alpha of 0.4, 0.4 is remembered, the material is written with 0, and the colour
        // then gets 0.4 back to serve as the tween's goal.
        fog.alpha = color.a;
        color.a = 0;
        material->SetColor(engine::Material::kMainColor, color);
        color.a = fog.alpha;
        // The tween holds a reference that can be tested, not the bare pointer: placing this fog
        // again replaces the owned material, and a step still to come must then do nothing.
        engine::Ref<engine::Material> faded = material;
        engine::Tween::ColorTo(
            material, [faded] { return faded ? faded->GetColor(engine::Material::kMainColor) : engine::Color{}; },
            [faded](engine::Color c) {
                if (faded) faded->SetColor(engine::Material::kMainColor, c);
            },
            color, fogTime)
            .SetLink(object);
    }
    object->SetActive(true);
    // Distance and object change together, as PlaceFogObject combines the two every frame.
    currentFogDistance = fog.distance;
    currentFog = object;
    // Comes after FogMat was exchanged, so it works with the private copy and not the prefab's
    // material.
    if (Fog* volume = object->Get<Fog>()) volume->SetMat();
}

void EnvironmentManagerGame::PlaceSunnyFlares() {
    // Clears the old pair first, so repeated sunny weather does not pile up flares on the light.
    DestroySunnyFlares();
    engine::GameObject* light = skyMain && skyMain->light ? &skyMain->light->gameObject() : nullptr;
    if (!light) return;
    // Both flares hang on the sun's light at its origin and move with it. The outside one starts
    // visible, the inside one hidden.
    for (auto [flare, active] : {std::pair{&sunnyLensFlares, true}, std::pair{&sunnyLensFlaresInside, false}}) {
        if (!flare->prefab) continue;
        flare->instance = engine::BuiltIn::Instantiate(flare->prefab, light);
        if (!flare->instance) continue;
        flare->instance->transform().setLocalPosition(engine::Vector3::zero());
        flare->instance->SetActive(active);
    }
}

void EnvironmentManagerGame::DestroySunnyFlares() {
    for (WeatherObject* flare : {&sunnyLensFlares, &sunnyLensFlaresInside})
        if (flare->instance) engine::World::DestroyNow(flare->instance.get());
}

// ---- taking away ----

void EnvironmentManagerGame::DestroyWeatherObjects() {
    for (WeatherObject* particles : {&snowParticles, &snowDarkParticles, &rainParticles, &lightrainParticles})
        if (particles->instance) engine::World::DestroyNow(particles->instance.get());
    for (WeatherFog* fog : {&snowFog, &snowDarkFog, &sunnyFog, &rainFog, &lightrainFog, &cloudyFog, &FoggyFog,
                            &LessFoggyFog, &dustFog})
        if (fog->instance) engine::World::DestroyNow(fog->instance.get());
    DestroySunnyFlares();
    // The truck's trigger goes as well; OnAfterFrame tests for it before moving it.
    if (truckTriggerTransform) engine::World::DestroyNow(&truckTriggerTransform->gameObject());
    SetRainWindow(false);
}

// The pointers are borrowed and hold only until the fogs are destroyed, so the list should be used
// at once and not stored.
std::vector<engine::GameObject*> EnvironmentManagerGame::LiveFogs() const {
    std::vector<engine::GameObject*> live;
    for (const WeatherFog* fog : {&sunnyFog, &rainFog, &lightrainFog, &cloudyFog, &dustFog, &FoggyFog, &LessFoggyFog,
                                  &snowFog, &snowDarkFog})
        if (fog->instance) live.push_back(fog->instance.get());
    return live;
}

// ---- rain windows ----

void EnvironmentManagerGame::SetRainWindow(bool show) {
    if (!truckProperties) return;
    if (show) {
        // The cab's rule (wet weather, the cab camera, quality above Low) says whether they show.
        if (auto* cab = truckProperties->gameObject().Get<InteriorSystem>()) cab->DecideRainWindows();
        return;
    }
    // Hiding does not ask the cab; each window present is switched off directly.
    for (const auto* window :
         {&truckProperties->frontRainWindow, &truckProperties->leftRainWindow, &truckProperties->rightRainWindow})
        if (*window) (*window)->SetActive(false);
}

// ---- snow on the decals ----

void EnvironmentManagerGame::SnowDecalStartStop(bool start) {
    // Without snow there is nothing to fade out, so changes between dry weathers start no tween
    // and leave the decals' shaders alone.
    if (!start && snowRange <= 0) return;
    // Two tweens would pull snowRange in opposite directions. The new one starts from the value
    // reached: stopped at 0.4, the snow fades from 0.4 to 0, still over the whole fogTime.
    _snowTween.Kill();
    engine::Ref<EnvironmentManagerGame> self = this;
    _snowTween = engine::Tween::To([self] { return self ? self->snowRange : 0.f; },
                                   [self](float value) {
                                       if (self) self->snowRange = value;
                                   },
                                   start ? 1.f : 0.f, fogTime)
                     .OnUpdate([self] {
                         if (self) self->DecalController();
                     })
                     .SetLink(&gameObject());
}

void EnvironmentManagerGame::DecalController() {
    for (Decals& decal : decalForWeather) {
        engine::Material* material = decal.defaultMaterial.get();
        if (!material) continue;
        decal.name = material->name();
        // Remembers the state of the previous run before the flags are overwritten; the difference
        // between the two marks the moment a cover begins or ends.
        const bool covered = decal.snow || decal.dust;
        // Any value but 0 counts as full cover, so the decal turns snowy at the start of the fade
        // in and turns back only when the fade out reaches exactly 0.
        decal.snow = snowRange != 0;
        decal.dust = dustRange != 0;
        // Saved only on the step from bare to covered. At snowRange 0.02 the decal's own shader is
        // stored; at 0.04 covered is already true, and storing again would keep SnowShader
        // instead.
        if (!covered && (decal.snow || decal.dust)) decal.ownShader = material->shader();
        if (decal.snow) {
            material->setShader(SnowShader.get());
            // Snow wins over dust when both ranges are above 0. A decal's own picture is
            // preferred, with the common one as the fallback.
            material->SetTexture(SnowDecalTexture, decal.snowTexture ? decal.snowTexture.get() : _decalSnowy.get());
        } else if (decal.dust) {
            material->setShader(SnowShader.get());
            material->SetTexture(SnowDecalTexture, decal.dustTexture ? decal.dustTexture.get() : _decalDusty.get());
        } else if (decal.cutout) {
            // For a bare decal the first matching flag decides: cutout, then bumpSpecular, then
            // the default for whatever is not grass.
            material->setShader(DefaultShaderCutOut.get());
        } else if (decal.bumpSpecular) {
            material->setShader(DefaultBumpSpecularShader.get());
        } else if (!decal.grass) {
            material->setShader(DefaultShader.get());
        } else if (covered && decal.ownShader) {
            // Left to itself, grass would keep the snow's shader and picture in the sun.
            material->setShader(decal.ownShader.get());
        }
    }
}

}  // namespace Jov
