/*
 * Assembles the scenery around the drive as trees of game objects, with components that point at
 * one another. The sky dome holds one live sky and a table of preset skies, and starts on the
 * sunny day preset. The street lights come in two halves: a pool of real spot lights handed to the
 * environment manager, and lamps in the world that carry only a trigger and a shape. The render
 * effects load their materials and ripple texture by the names that RegisterGameSceneEffectAssets
 * registers, so that registration belongs before BuildRenderEffects.
 */
#include "content/scenes/GameSceneEffects.h"

#include <memory>
#include <string>

#include "content/scenes/GameSceneHazards.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CustomRenderTexture.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/RectTransform.h"
#include "models/profile/WeatherCondition.h"
#include "platform/sky/Sky.h"
#include "presentation/CustomRTRainUpdate.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/Fog.h"
#include "presentation/FullScreenRender.h"
#include "presentation/GlobalShaderVariables.h"
#include "presentation/Parallax.h"
#include "presentation/ParticleSimulator.h"
#include "presentation/SkyDomeController.h"
#include "presentation/SkyTest.h"
#include "truck/SpotLights.h"

namespace content {

namespace {

using engine::GameObject;
using platform::sky::Sky;
using SpotType = Jov::SpotLights::SpotType;

// The lamp itself gives no light: it is a tagged trigger volume that tells its shape through
// `spotType`. As a trigger, the 6 by 8 by 6 box notices what passes through without stopping it.
// The position is set in the world, not relative to the parent.
GameObject* Lamp(GameObject* parent, const std::string& name, SpotType type, engine::Vector3 position, float yaw) {
    GameObject* lamp = GameObject::Create(name, parent);
    lamp->setTag(Jov::SpotLights::kTag);
    lamp->transform().SetPositionAndRotation(position, engine::Quaternion::Euler({0, yaw, 0}));
    auto* box = lamp->Add<engine::BoxCollider>();
    box->trigger = true;
    box->size = {6, 8, 6};
    auto* spot = lamp->Add<Jov::SpotLights>();
    spot->spotType = type;
    spot->groundMesh = GameObject::Create("GroundMesh", lamp);
    spot->lightFar = GameObject::Create("LightFar", lamp);
    // The far light starts hidden, while the ground mesh stays on from the start.
    spot->lightFar->SetActive(false);
    return lamp;
}

// Only the cone's angle differs between the pool's lights; range, strength and the warm colour are
// shared, so a change here reaches all five.
GameObject* PooledLight(GameObject* parent, const std::string& name, float spotAngle) {
    GameObject* object = GameObject::Create(name, parent);
    auto* light = object->Add<engine::Light>();
    light->type = engine::LightType::Spot;
    light->spotAngle = spotAngle;
    light->range = 25;
    light->intensity = 2;
    light->color = engine::Color{1, 0.85f, 0.6f, 1};
    // Dark until the first lamp is entered at night.
    object->SetActive(false);
    return object;
}

}  // namespace

// Both light strengths are written whichever half of the day the preset is for; `night` decides
// the stars alone. Star brightness is what the clouds leave over: the sunny night's coverage of
// 0.2 gives 0.8, the rainy night's 0.95 gives 0.05, and a day preset gets 0. Coverage has to stay
// between 0 and 1, as a larger value would make the brightness negative.
Sky* SkyPreset(GameObject* parent, const std::string& name, const SkyLook& look, bool night) {
    Sky* sky = GameObject::Create(name, parent)->Add<Sky>();
    sky->Clouds.Coverage = look.cloudCoverage;
    sky->Atmosphere.Fogginess = look.fogginess;
    sky->Day.LightIntensity = look.dayLight;
    sky->Night.LightIntensity = look.nightLight;
    // Stars show through a night preset's clouds only.
    sky->Stars.Brightness = night ? 1 - look.cloudCoverage : 0;
    return sky;
}

Jov::SkyDomeController* BuildSkyDome(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("SkyDome");
    auto* dome = root->Add<Jov::SkyDomeController>();
    // The live sky sits apart from the presets, and must exist before the probe below takes its
    // transform.
    dome->skyMain = GameObject::Create("SkyDomeLive", root)->Add<Sky>();
    GameObject* presets = GameObject::Create("SkyDomePresets", root);
    // One weather's look with the two controller fields its presets go into. The pointers to
    // members let a single loop fill ten differently named fields.
    struct Row {
        const char* weather;
        SkyLook look;
        engine::Ref<Sky> Jov::SkyDomeController::*day;
        engine::Ref<Sky> Jov::SkyDomeController::*night;
    };
    using C = Jov::SkyDomeController;
    // The look's numbers follow the order of SkyLook's fields: cloud coverage, fogginess, day
    // light, night light. Rain is thus 0.95 covered, 0.4 foggy, and lit at 0.5 by day and 0.05 by
    // night. Reordering those fields would change the presets without a compile error.
    const Row rows[] = {
        {"Sunny", {0.2f, 0, 1, 0.1f}, &C::skySunnyDay, &C::skySunnyNight},
        {"Cloudy", {0.7f, 0.1f, 0.8f, 0.08f}, &C::skyCloudyDay, &C::skyCloudyNight},
        {"Rain", {0.95f, 0.4f, 0.5f, 0.05f}, &C::skyRainDay, &C::skyRainNight},
        {"Snow", {0.85f, 0.3f, 0.7f, 0.12f}, &C::skySnowDay, &C::skySnowNight},
        {"Dust", {0.3f, 0.6f, 0.8f, 0.06f}, &C::skyDustDay, &C::skyDustNight},
    };
    for (const Row& row : rows) {
        // The object's name is put together from the row, so "Rain" gives "SkyRainDay" and
        // "SkyRainNight".
        dome->*row.day = SkyPreset(presets, std::string("Sky") + row.weather + "Day", row.look, false);
        dome->*row.night = SkyPreset(presets, std::string("Sky") + row.weather + "Night", row.look, true);
    }
    // Must follow the loop, which fills `skySunnyDay`. The mission's weather is set to match, so
    // the dome starts with its sky and its weather in agreement.
    dome->currentSky = dome->skySunnyDay;
    dome->mission.WeatherCondition = MAVO3::Server::Domain::Models::WeatherCondition::Sunny;
    // Half the frame time: the sky takes about two seconds to cover most of the way to a new preset.
    dome->multiplier = 5;
    auto* probe = root->Add<Jov::SkyTest>();
    probe->Distance = 1000;
    probe->obj = &dome->skyMain->transform();
    return dome;
}

// The pool's lights are stored in the environment manager's fields, one field per light, while the
// lamps are not handed over at all: they are marked by the tag that Lamp gives them.
void BuildStreetLights(engine::Scene& scene, GameObject& environmentRoot, Jov::EnvironmentManagerGame& environment) {
    GameObject* pool = GameObject::Create("StreetLightPool", &environmentRoot);
    environment.spotSingleLight = PooledLight(pool, "SpotSingleLight", 60);
    environment.spotDoubleLight = PooledLight(pool, "SpotDoubleLight", 80);
    environment.spotDoubleSecLight = PooledLight(pool, "SpotDoubleSecLight", 80);
    environment.spotSingleSmallLight = PooledLight(pool, "SpotSingleSmallLight", 45);
    environment.spotHighBeamLight = PooledLight(pool, "SpotHighBeamLight", 100);

    // Two lamps of each shape along the first road out of the city, on alternating sides.
    GameObject* lamps = scene.CreateRoot("StreetLamps");
    const SpotType shapes[] = {SpotType::SingleLight, SpotType::SingleLightSingle, SpotType::DoubleLight,
                               SpotType::DoubleLightsecond, SpotType::SingleSmall, SpotType::HighBeam};
    // Counts on through both passes, so names and distances never repeat: the lamps run from
    // "Lamp0" to "Lamp11".
    int index = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (SpotType shape : shapes) {
            const float side = index % 2 == 0 ? 8.f : -8.f;
            // Lamp 0 stands at x 8, z 60 with a yaw of -90, lamp 1 at x -8, z 100 with a yaw of
            // 90, and lamp 11 at z 500. With six shapes, an even number, both lamps of a shape
            // land on the same side, 240 apart.
            Lamp(lamps, "Lamp" + std::to_string(index), shape, {side, 0, 60.f + 40.f * index}, side > 0 ? -90.f : 90.f);
            ++index;
        }
}

// The tornado comes first because the shader variables further down point at its transform.
void BuildRenderEffects(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("RenderEffects");
    GameObject* tornado = GameObject::Create("Tornado", root);
    // Has to be set before BuildTornado, which reads this position to place the object that
    // circles the funnel.
    tornado->transform().setPosition({-600, 0, 1200});
    BuildTornado(*tornado);

    // Renders first, under the main camera: the low-resolution sky picture the scene is drawn over.
    GameObject* background = GameObject::Create("SkyBackgroundCamera", root);
    auto* camera = background->Add<engine::Camera>();
    camera->depth = -10;
    auto* lowRes = background->Add<Jov::FullScreenRender>();
    lowRes->material = engine::BuiltIn::Load<engine::Material>(kLowResSkyMaterial);
    background->Add<Jov::GlobalShaderVariables>()->tornadoTrans = &tornado->transform();

    background->Add<Jov::CustomRTRainUpdate>()->RainCustomRT =
        engine::BuiltIn::Load<engine::CustomRenderTexture>(kRainRipplesTexture);

    GameObject* fog = GameObject::Create("FogVolume", root);
    auto* fogVolume = fog->Add<Jov::Fog>();
    fogVolume->FogMat = engine::BuiltIn::Load<engine::Material>(kSunnyFogMaterial);
    GameObject::Create("FogLayer", fog)->Add<engine::MeshRenderer>();
    // Called last, when the fog has its material and the layer below it has its renderer.
    fogVolume->SetMat();

    GameObject* weather = GameObject::Create("WeatherParticles", root);
    auto* simulator = weather->Add<Jov::ParticleSimulator>();
    for (const char* name : {"RainDrops", "SnowFlakes"}) {
        auto* particles = GameObject::Create(name, weather)->Add<engine::ParticleSystem>();
        // Neither system starts by itself; both are left to the simulator, whose list holds rain
        // first and snow second.
        particles->playOnAwake = false;
        simulator->ps.push_back(particles);
    }

    GameObject* layer = scene.CreateRoot("ParallaxLayer");
    layer->Add<engine::RectTransform>();
    layer->Add<Jov::Parallax>();
}

// Loading goes by the path constants, not by the names given to the objects: the fog material is
// found under "Effects/FogSunny" though it calls itself "Fog_Sunny". BuildRenderEffects uses the
// same constants, so the two stay in step.
void RegisterGameSceneEffectAssets() {
    engine::BuiltIn::Register<engine::Material>(kLowResSkyMaterial,
                                                [] { return std::make_unique<engine::Material>("LowResSky"); });
    engine::BuiltIn::Register<engine::Material>(kSunnyFogMaterial,
                                                [] { return std::make_unique<engine::Material>("Fog_Sunny"); });
    engine::BuiltIn::Register<engine::CustomRenderTexture>(
        kRainRipplesTexture, [] { return std::make_unique<engine::CustomRenderTexture>(256, 256, "RainRipples"); });
}

}  // namespace content
