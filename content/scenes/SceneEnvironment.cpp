/*
 * Supplies the skies, fogs, weather effects, decals and barrier materials of the environment
 * component. The work has two halves that meet in asset keys: RegisterEnvironmentAssets ties keys
 * to builders, and BuildEnvironmentWeather loads those keys into the component's fields, so
 * registration has to come first. Both halves walk the same fog, effect and decal tables, so a row
 * added there is registered and loaded without further code. BuildMenuEnvironment reuses the
 * loading half with the main sky switched off, then adds the menu's own environment object.
 */
#include "content/scenes/SceneEnvironment.h"

#include <memory>
#include <string>

#include "content/scenes/GameSceneEffects.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/LensFlare.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Shaders.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Cubemap.h"
#include "engine/resources/Texture.h"
#include "models/economy/TruckCompanyType.h"
#include "models/json/ModelEnum.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/EnvironmentManagerMenu.h"
#include "presentation/Fog.h"

namespace content {

namespace {

using engine::GameObject;
using platform::sky::Sky;
using Env = Jov::EnvironmentManagerGame;
namespace M = MAVO3::Server::Domain::Models;

constexpr const char* kTemplates = "Environment/";

// Turns a short name into its asset key: "RainFog" gives "Environment/RainFog". A name that
// already holds the prefix must not pass through here, or it would get it twice.
std::string Path(const std::string& name) { return kTemplates + name; }

// One sky preset. The pointer to member says which field of the environment receives the sky, so a
// single loop can fill eleven separate fields.
struct PresetRow {
    const char* name;
    SkyLook look;
    engine::Ref<Sky> Env::*field;
};

// Shared by all the fog materials; the fogs are told apart by their distance, not by colour or
// alpha.
constexpr float kFogAlpha = 0.6f;

// The name serves as the template's key and, with "Material" added, as the key of its material.
// The distance is stored in the environment beside the prefab, from 120 for the sunny fog down to
// 25 for the foggy one.
struct FogRow {
    const char* name;
    float distance;
    Env::WeatherFog Env::*field;
};

const FogRow kFogs[] = {
    {"SunnyFog", 120, &Env::sunnyFog},   {"RainFog", 60, &Env::rainFog},       {"LightRainFog", 80, &Env::lightrainFog},
    {"SnowFog", 50, &Env::snowFog},      {"SnowDarkFog", 40, &Env::snowDarkFog}, {"CloudyFog", 90, &Env::cloudyFog},
    {"DustFog", 40, &Env::dustFog},      {"FoggyFog", 25, &Env::FoggyFog},     {"LessFoggyFog", 45, &Env::LessFoggyFog},
};

// Row type of the precipitation, flare and spray tables. The row does not say how its object is
// built; the table it stands in decides that, since each table is registered with its own builder.
struct ObjectRow {
    const char* name;
    Env::WeatherObject Env::*field;
};

// Rain and snow: a holder whose first child carries the particles and the weather's sound.
const ObjectRow kPrecipitation[] = {
    {"RainParticles", &Env::rainParticles},
    {"LightRainParticles", &Env::lightrainParticles},
    {"SnowParticles", &Env::snowParticles},
    {"SnowDarkParticles", &Env::snowDarkParticles},
};
const ObjectRow kFlares[] = {{"SunnyLensFlares", &Env::sunnyLensFlares},
                             {"SunnyLensFlaresInside", &Env::sunnyLensFlaresInside}};
const ObjectRow kSprays[] = {{"RainSprayTruck", &Env::rainParticlesForTruck},
                             {"SnowSprayTruck", &Env::snowParticlesForTruck}};
constexpr const char* kTruckTrigger = "TrafficTriggerTruck";

// Used by index, so the order is fixed: bump specular, default, cutout, snow. New shaders go at
// the end.
constexpr const char* kShaders[] = {"Legacy Shaders/Bumped Specular", "Mobile/DiffuseCustom",
                                    "Legacy Shaders/Transparent/Cutout/Diffuse", "ENVRoadDecalTransparent"};

// The material's short name and three flags, which are copied unchanged into the environment's
// decal list.
struct DecalRow {
    const char* material;
    bool cutout;
    bool bumpSpecular;
    bool grass;
};
const DecalRow kDecals[] = {
    {"RoadLines", true, false, false},
    {"RoadPatches", false, true, false},
    {"RoadsideGrass", false, false, true},
};
// Full keys with the prefix written out, so they are registered and loaded without Path.
constexpr const char* kDecalSnowy = "Environment/DecalSnowy";
constexpr const char* kDecalDusty = "Environment/DecalDusty";

// Finds its material by key, so "RainFog" needs "Environment/RainFogMaterial" to be registered.
// The material goes to the Fog component on the root, not to the renderer on the layer.
GameObject* BuildFog(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    auto* fog = root->Add<Jov::Fog>();
    fog->FogMat = engine::BuiltIn::Load<engine::Material>(Path(name) + "Material");
    GameObject::Create("FogLayer", root)->Add<engine::MeshRenderer>();
    return root;
}

// The particles and the sound share one child, the only one made here. Any further child has to
// come after it to keep the order the table describes.
GameObject* BuildPrecipitation(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    GameObject* drops = GameObject::Create(name + "System", root);
    drops->Add<engine::ParticleSystem>()->rateOverTime = 400;
    drops->Add<engine::AudioSource>();
    return root;
}

GameObject* BuildFlare(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    root->Add<engine::LensFlare>();
    return root;
}

// Unlike rain and snow, the particles sit on the root itself, with no child and no sound.
GameObject* BuildSpray(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    root->Add<engine::ParticleSystem>()->rateOverTime = 120;
    return root;
}

// Being a trigger, the box is there to notice what enters it rather than to block it. It is
// longest along z: 12 against 4 in width and height.
GameObject* BuildTruckTrigger() {
    GameObject* root = GameObject::Create(kTruckTrigger);
    auto* box = root->Add<engine::BoxCollider>();
    box->trigger = true;
    box->size = {4, 4, 12};
    return root;
}

// The main sky: its sun is made here, so its glare can sit on it before the sky first wakes.
Sky* BuildMainSky(GameObject& root, bool shown) {
    GameObject* object = GameObject::Create("SkyMain", &root);
    GameObject* sun = GameObject::Create("Directional Light", object);
    auto* light = sun->Add<engine::Light>();
    light->type = engine::LightType::Directional;
    light->shadows = engine::LightShadows::Soft;
    light->color = {1, 0.95f, 0.85f, 1};
    sun->Add<engine::LensFlare>();
    Sky* sky = object->Add<Sky>();
    sky->light = light;
    object->Add<platform::sky::SkyClock>();
    // The sun is a child and the clock a component of this object, so one switch takes the sky,
    // the light, its glare and the clock together.
    object->SetActive(shown);
    return sky;
}

}  // namespace

// Makes the main sky and the presets as children of root; everything else is loaded by key and
// only stored in the environment, with no fog or weather effect placed in the scene here.
void BuildEnvironmentWeather(GameObject& root, Env& environment, bool shown) {
    environment.skyMain = BuildMainSky(root, shown);
    GameObject* presets = GameObject::Create("SkyPresets", &root);
    const PresetRow rows[] = {
        {"SkySunnyDay", {0.2f, 0, 1, 0.1f}, &Env::skySunnyDay},
        {"SkySunnyClearDay", {0.05f, 0, 1.1f, 0.12f}, &Env::skySunnyClearDay},
        {"SkySunnyCloudyDay", {0.45f, 0.05f, 0.9f, 0.1f}, &Env::skySunnyCloudyDay},
        {"SkyCloudyDay", {0.7f, 0.1f, 0.8f, 0.08f}, &Env::skyCloudyDay},
        {"SkyRainDay", {0.95f, 0.4f, 0.5f, 0.05f}, &Env::skyRainDay},
        {"SkyLightRainDay", {0.8f, 0.25f, 0.65f, 0.06f}, &Env::skyLightRainDay},
        {"SkySnowDay", {0.85f, 0.3f, 0.7f, 0.12f}, &Env::skySnowDay},
        {"SkySnowDarkDay", {1, 0.5f, 0.4f, 0.05f}, &Env::skySnowDarkDay},
        {"SkyDustDay", {0.3f, 0.6f, 0.8f, 0.06f}, &Env::skyDustDay},
        {"SkyFoggyDay", {0.6f, 0.9f, 0.6f, 0.05f}, &Env::skyFoggyDay},
        {"SkyLessFoggyDay", {0.5f, 0.6f, 0.7f, 0.07f}, &Env::skyLessFoggyDay},
    };
    // A plain dot binds tighter than .*, so this reads as environment.*(row.field) and needs no
    // parentheses.
    for (const PresetRow& row : rows) environment.*row.field = SkyPreset(presets, row.name, row.look, false);
    // Has to follow the loop, which is what fills skySunnyDay.
    environment.currentSky = environment.skySunnyDay;

    for (const FogRow& row : kFogs) {
        (environment.*row.field).prefab = engine::BuiltIn::Load(Path(row.name));
        (environment.*row.field).distance = row.distance;
    }
    // The parentheses are needed here: without them .prefab would be looked up on the pointer to
    // member instead of on the environment's field.
    for (const ObjectRow& row : kPrecipitation) (environment.*row.field).prefab = engine::BuiltIn::Load(Path(row.name));
    for (const ObjectRow& row : kFlares) (environment.*row.field).prefab = engine::BuiltIn::Load(Path(row.name));
    for (const ObjectRow& row : kSprays) (environment.*row.field).prefab = engine::BuiltIn::Load(Path(row.name));
    environment.trafficTriggerTruck = engine::BuiltIn::Load(Path(kTruckTrigger));

    environment.DefaultBumpSpecularShader = engine::Shaders::Find(kShaders[0]);
    environment.DefaultShader = engine::Shaders::Find(kShaders[1]);
    environment.DefaultShaderCutOut = engine::Shaders::Find(kShaders[2]);
    environment.SnowShader = engine::Shaders::Find(kShaders[3]);
    environment._decalSnowy = engine::BuiltIn::Load<engine::Texture>(kDecalSnowy);
    environment._decalDusty = engine::BuiltIn::Load<engine::Texture>(kDecalDusty);
    // Entries are appended, not replaced: a second call on the same environment would leave six
    // decals instead of three.
    for (const DecalRow& row : kDecals) {
        Jov::Decals decal;
        decal.defaultMaterial = engine::BuiltIn::Load<engine::Material>(Path(row.material));
        decal.cutout = row.cutout;
        decal.bumpSpecular = row.bumpSpecular;
        decal.grass = row.grass;
        environment.decalForWeather.push_back(decal);
    }
    environment.barrierMaterial = engine::BuiltIn::Load<engine::Material>(Path("Barrier"));
    environment.barrierMaterial2 = engine::BuiltIn::Load<engine::Material>(Path("BarrierReflector"));
    environment.barrierMaterial3 = engine::BuiltIn::Load<engine::Material>(Path("BarrierPost"));
    environment.barrierEmissionColor = {1, 0.6f, 0.2f, 1};
    // Black emission adds no light, which makes this the unlit counterpart of the orange above.
    environment.barrierNoEmissionColor = engine::Color::black();
    // Path yields the same key that the registration spells out in full, so the two have to change
    // together.
    environment.reflectionShowRoom = engine::BuiltIn::Load<engine::Cubemap>(Path("ReflectionShowRoom"));
}

// Puts the game's environment component into the menu scene too, under its own root, next to the
// menu's environment root.
void BuildMenuEnvironment(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("EnvironmentManagerGame");
    // The false leaves the main sky switched off; the presets and loaded assets are set up just as
    // they are when it is shown.
    BuildEnvironmentWeather(*root, *root->Add<Env>(), false);

    GameObject* menuRoot = scene.CreateRoot("EnvironmentManagerMenu");
    auto* menu = menuRoot->Add<Jov::EnvironmentManagerMenu>();
    // Starts out empty. The makers' logo templates are registered separately, in the asset
    // catalogue.
    GameObject* logos = GameObject::Create(kLogoParentName, menuRoot);
    logos->transform().setPosition({2.5f, 2.2f, 3});
    menu->logoParent = &logos->transform();
    // Goes with the menu environment.
    menu->fuelPointBlock = GameObject::Create("FuelPointBlock", menuRoot);
}

void RegisterEnvironmentAssets() {
    // Comes first because the decal materials below look one of these shaders up by name.
    for (const char* shader : kShaders) engine::Shaders::Register(shader);
    for (const FogRow& row : kFogs) {
        // The builders capture this string by value, as they may run long after the loop and its
        // locals are gone. The other loops here do the same.
        const std::string name = row.name;
        engine::BuiltIn::Register<engine::Material>(Path(name) + "Material", [name] {
            auto material = std::make_unique<engine::Material>("Fog_" + name);
            material->setColor({0.8f, 0.8f, 0.8f, kFogAlpha});
            return material;
        });
        // BuildFog loads the material registered just above, so the pair must keep using the same
        // name.
        engine::BuiltIn::RegisterTemplate(Path(name), [name] { return BuildFog(name); });
    }
    for (const ObjectRow& row : kPrecipitation) {
        const std::string name = row.name;
        engine::BuiltIn::RegisterTemplate(Path(name), [name] { return BuildPrecipitation(name); });
    }
    for (const ObjectRow& row : kFlares) {
        const std::string name = row.name;
        engine::BuiltIn::RegisterTemplate(Path(name), [name] { return BuildFlare(name); });
    }
    for (const ObjectRow& row : kSprays) {
        const std::string name = row.name;
        engine::BuiltIn::RegisterTemplate(Path(name), [name] { return BuildSpray(name); });
    }
    // There is only one trigger and its name is a constant, so the function is passed as it is,
    // with nothing to capture.
    engine::BuiltIn::RegisterTemplate(Path(kTruckTrigger), &BuildTruckTrigger);
    for (const DecalRow& row : kDecals) {
        const std::string name = row.material;
        engine::BuiltIn::Register<engine::Material>(Path(name), [name] {
            auto material = std::make_unique<engine::Material>(name);
            // Each decal starts on the default shader whatever its flags say; the flags travel
            // separately, in the environment's decal list.
            material->setShader(engine::Shaders::Find(kShaders[1]));
            return material;
        });
    }
    for (const char* barrier : {"Barrier", "BarrierReflector", "BarrierPost"}) {
        const std::string name = barrier;
        engine::BuiltIn::Register<engine::Material>(Path(name), [name] { return std::make_unique<engine::Material>(name); });
    }
    for (const char* texture : {kDecalSnowy, kDecalDusty}) {
        const std::string name = texture;
        engine::BuiltIn::Register<engine::Texture>(name, [name] { return std::make_unique<engine::Texture>(name, 256, 256); });
    }
    // These are full keys already, so they skip Path; each also serves as the cubemap's name.
    for (const char* cubemap : {Env::kReflectionDayPath, Env::kReflectionNightPath, "Environment/ReflectionShowRoom"}) {
        const std::string name = cubemap;
        engine::BuiltIn::Register<engine::Cubemap>(name, [name] { return std::make_unique<engine::Cubemap>(name, 128); });
    }
    // One logo per maker, streamed by the maker's name.
    for (std::size_t i = 1; i < M::ModelEnum::Count<M::TruckCompanyType>(); ++i) {
        // The loop starts at 1, so the enum's value 0 gets no logo: a count of N gives N - 1
        // templates. The name is copied into a string the builder can own.
        const std::string key(M::ModelEnum::Name(static_cast<M::TruckCompanyType>(i)));
        // Goes to the asset catalogue rather than the built-ins, under the bare maker's name with
        // no "Environment/" prefix; a lookup through Path would use a different key.
        engine::AssetCatalogue::RegisterTemplate(key, [key] {
            GameObject* logo = GameObject::Create(key + "Logo");
            logo->Add<engine::MeshRenderer>();
            return logo;
        });
    }
}

}  // namespace content
