/*
 * Fits a truck with its lamps and its cab, and registers the flares, materials, sounds and seated
 * passengers used for that. AddTruckLamps and AddTruckCab create child objects below the chassis
 * and store pointers to them in the truck's LightsController and TruckProperties, which drive them
 * later. Both load resources by path while they build, so RegisterTruckLampTemplates has to run
 * before either. The path constants and the flare table tie the two halves together: a name used
 * while building must also be registered.
 */
#include "content/templates/TruckLampTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LensFlare.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Projector.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/HitchHikingPerson.h"
#include "presentation/SoundController.h"
#include "truck/InteriorCameraControl.h"
#include "truck/InteriorNavTexture.h"
#include "truck/LensFlareBrightness.h"
#include "truck/LensFlareSpawner.h"
#include "truck/LightsController.h"
#include "truck/TruckProperties.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using LensType = Jov::LensFlareBrightness::LensType;

// A prefix and not only a folder: the kind "front" becomes "Lights/Flare_front".
constexpr const char* kFlareFolder = "Lights/Flare_";
constexpr const char* kBrakeMaterial = "Materials/Shared/brakeLights";
// The light patches of the two signal sides pulse apart, so each side has its own.
constexpr const char* kPatchMaterial = "Materials/Shared/lightPatch";
constexpr const char* kLeftSignalPatchMaterial = "Materials/Shared/leftSignalPatch";
constexpr const char* kRightSignalPatchMaterial = "Materials/Shared/rightSignalPatch";
// Each dashboard lamp and the neon blink and tint their renderer's own copy of these.
constexpr const char* kLampMaterial = "Materials/Shared/dashboardLamp";
constexpr const char* kNeonMaterial = "Materials/Shared/neon";
// Registration walks this list, so a new shared material must be added here as well as given a
// constant, or loading its path finds nothing registered.
constexpr const char* kSharedMaterials[] = {kBrakeMaterial, kPatchMaterial, kLeftSignalPatchMaterial,
                                            kRightSignalPatchMaterial, kLampMaterial, kNeonMaterial};
constexpr const char* kWiperClip = "Sounds/Cab/Wiper";
constexpr const char* kSignalClip = "Sounds/Cab/Signal";
constexpr const char* kSeatedPassengers[] = {"Characters/Sitting/Hitchhiker_1", "Characters/Sitting/Hitchhiker_2"};

// The name is part of the flare's template path and must match the kind string passed to Group. A
// misspelt kind still compiles but asks for a path that was never registered.
struct FlareKind {
    LensType type;
    const char* name;
    float startBrightness;
};
constexpr FlareKind kFlareKinds[] = {
    {LensType::front, "front", 1.2f},     {LensType::signal, "signal", 1},
    {LensType::brake, "brake", 0.8f},     {LensType::reverse, "reverse", 0.8f},
    {LensType::nightWhite, "nightWhite", 0.6f}, {LensType::nightOrange, "nightOrange", 0.6f},
};

// The position is relative to the parent; left out, the part sits at the parent's origin.
GameObject* Part(const char* name, GameObject* parent, Vector3 local = {}) {
    GameObject* part = GameObject::Create(name, parent);
    part->transform().setLocalPosition(local);
    return part;
}

std::string FlarePath(const char* kind) { return std::string(kFlareFolder) + kind; }

// A lamp group: its flares are made on these markers when it starts.
Jov::LensFlareSpawner* Group(const char* name, GameObject* parent, const char* kind,
                             std::initializer_list<Vector3> markers) {
    // Markers become children named Marker0, Marker1 and so on in list order. The signal lamps
    // depend on that order to tell left from right.
    GameObject* group = Part(name, parent);
    int n = 0;
    for (const Vector3& at : markers) Part(("Marker" + std::to_string(n++)).c_str(), group, at);
    auto* spawner = group->Add<Jov::LensFlareSpawner>();
    spawner->lensTemplate = engine::BuiltIn::Load(FlarePath(kind));
    return spawner;
}

// The returned pointer does not own the material, so something other than the caller has to keep
// it alive.
engine::Material* Shared(const char* path) { return engine::BuiltIn::Load<engine::Material>(path).get(); }

// A light patch on the road; only the player's truck keeps lights that fade it.
GameObject* Patch(const char* name, GameObject* parent, Vector3 local, const char* material = kPatchMaterial) {
    // Returned inactive, so a patch shows nothing on the road until its object is switched on.
    GameObject* patch = Part(name, parent, local);
    patch->Add<engine::Projector>()->material = Shared(material);
    patch->SetActive(false);
    return patch;
}

// A beam: its light sits on the first child.
GameObject* Beam(const char* name, GameObject* parent, Vector3 local) {
    // The returned object is the parent and not the light itself, so code that wants the light
    // must go to the child. Unlike a patch or a lamp, a beam is returned active.
    GameObject* beam = Part(name, parent, local);
    auto* light = Part("Light", beam)->Add<engine::Light>();
    light->type = engine::LightType::Spot;
    return beam;
}

// Off until something lights it; its renderer's copy of the lamp material is what blinks.
GameObject* Lamp(const char* name, GameObject* parent, Vector3 local) {
    // The renderer is given the shared material here; any blinking or tinting has to work on the
    // renderer's own copy, or every lamp would change together.
    GameObject* lamp = Part(name, parent, local);
    lamp->Add<engine::MeshRenderer>()->SetSharedMaterial(Shared(kLampMaterial));
    lamp->SetActive(false);
    return lamp;
}

engine::Camera* Mirror(const char* name, GameObject* parent, Vector3 local) {
    auto* camera = Part(name, parent, local)->Add<engine::Camera>();
    // Nothing farther than 70 units is drawn in a mirror, which limits the cost of rendering the
    // scene again for each one.
    camera->farClipPlane = 70;
    return camera;
}

// Fills two places at once: the new source is returned, and the clip is written through the
// reference into the caller's field. The source itself receives only its loop flag here.
engine::AudioSource* Source(const char* name, GameObject* parent, engine::Ref<engine::AudioClip>& clip,
                            const char* clipPath, bool loop) {
    auto* source = Part(name, parent)->Add<engine::AudioSource>();
    source->setLoop(loop);
    clip = engine::BuiltIn::Load<engine::AudioClip>(clipPath);
    return source;
}

GameObject* BuildFlare(const FlareKind& kind) {
    GameObject* root = GameObject::Create(std::string("Flare_") + kind.name);
    // The flare starts dark, and its working level is kept apart in the dimmer: a front flare
    // begins at 0 with a startBrightness of 1.2.
    root->Add<engine::LensFlare>()->brightness = 0;
    auto* dimmer = root->Add<Jov::LensFlareBrightness>();
    dimmer->lensType = kind.type;
    dimmer->startBrightness = kind.startBrightness;
    return root;
}

GameObject* BuildSeatedPassenger(const std::string& path) {
    // Takes the text after the last slash, so "Characters/Sitting/Hitchhiker_1" is named
    // "Hitchhiker_1". Without a slash, rfind gives npos, adding 1 wraps to 0 and the whole path
    // becomes the name.
    GameObject* root = GameObject::Create(path.substr(path.rfind('/') + 1));
    root->Add<engine::MeshRenderer>();
    root->Add<Jov::HitchHikingPerson>();
    return root;
}

}  // namespace

// Returns a fresh list on each call, in the order of the array; registration uses it too, so each
// path handed out here has a template.
std::vector<std::string> SeatedPassengerPaths() {
    return {std::begin(kSeatedPassengers), std::end(kSeatedPassengers)};
}

// LightsController is fetched with Require and used directly, while TruckProperties is looked up
// with Get and may be absent. Lamp positions are relative to the chassis origin: negative x is
// left, positive z is the front, so front lamps sit at z 3.9 and rear ones at -3.7.
void AddTruckLamps(GameObject& truck, GameObject& chassis) {
    auto* lights = truck.Require<Jov::LightsController>();
    lights->shortLightVal = 0.6f;
    lights->longLightVal = 1;
    lights->reverseLightVal = 0.8f;
    lights->signalPower = 0.1f;
    GameObject* lamps = Part("Lamps", &chassis);

    // The front and brake groups take their object names from LensFlareSpawner's constants; keep
    // using those so that the names stay in step with that class.
    lights->frontLights = Group(Jov::LensFlareSpawner::kFrontLights, lamps, "front", {{-1, 1.3f, 3.9f}, {1, 1.3f, 3.9f}});
    lights->brakeLights = Group(Jov::LensFlareSpawner::kBrakeLights, lamps, "brake", {{-1.1f, 1, -3.7f}, {1.1f, 1, -3.7f}});
    lights->reverseLights = Group("ReverseLights", lamps, "reverse", {{-0.9f, 1, -3.7f}, {0.9f, 1, -3.7f}});
    // Left and right in turn: the pulse lights even markers from the left carrier, odd ones from the right.
    lights->signalLights = Group("SignalLights", lamps, "signal",
                                 {{-1.2f, 1.3f, 3.9f}, {1.2f, 1.3f, 3.9f}, {-1.2f, 1, -3.7f}, {1.2f, 1, -3.7f}});
    lights->nightWhiteLights = Group("NightWhiteLights", lamps, "nightWhite", {{-0.6f, 3.4f, 3.3f}, {0.6f, 3.4f, 3.3f}});
    lights->nightOrangeLights = Group("NightOrangeLights", lamps, "nightOrange", {{-1.2f, 3.4f, 3.2f}, {1.2f, 3.4f, 3.2f}});

    // The patches lie just above the chassis origin's height, and the high beam's is centred
    // farther ahead, at 14 against 8.
    lights->lowFrontLensProjector = Patch("LowBeamPatch", lamps, {0, 0.1f, 8});
    lights->highFrontLensProjector = Patch("HighBeamPatch", lamps, {0, 0.1f, 14});
    // Both beams start from the same point between the headlamps, and nothing set here tells their
    // lights apart except the object names.
    lights->lowFrontLensLightHigh = Beam("LowBeam", lamps, {0, 1.3f, 4});
    lights->highFrontLensLightHigh = Beam("HighBeam", lamps, {0, 1.3f, 4});
    // These fields are lists, here with one patch per side; a longer truck could add more, using
    // the material of the same side.
    lights->leftSignalProjectors = {Patch("LeftSignalPatch", lamps, {-1.5f, 0.1f, 1}, kLeftSignalPatchMaterial)};
    lights->rightSignalProjectors = {Patch("RightSignalPatch", lamps, {1.5f, 0.1f, 1}, kRightSignalPatchMaterial)};
    lights->brakeProjector = Patch("BrakePatch", lamps, {0, 0.1f, -5});
    lights->reverseNightLensProjectors = {Patch("ReverseNightPatch", lamps, {0, 0.1f, -6})};
    // Empty carriers for the signal pulse, one per side. With the marker order above, the left one
    // serves markers 0 and 2 and the right one markers 1 and 3.
    lights->signalTempLeft = &Part("SignalPulseLeft", lamps)->transform();
    lights->signalTempRight = &Part("SignalPulseRight", lamps)->transform();
    // The four corners repeat the positions of the four signal markers, so a change to one set
    // usually calls for the same change to the other.
    lights->frontLensPivotLeft = &Part("FrontLeftCorner", lamps, {-1.2f, 1.3f, 3.9f})->transform();
    lights->frontLensPivotRight = &Part("FrontRightCorner", lamps, {1.2f, 1.3f, 3.9f})->transform();
    lights->backLensPivotLeft = &Part("BackLeftCorner", lamps, {-1.2f, 1, -3.7f})->transform();
    lights->backLensPivotRight = &Part("BackRightCorner", lamps, {1.2f, 1, -3.7f})->transform();
    // Must be set before the next line, which passes the same material on to TruckProperties when
    // the truck has one.
    lights->brakeMat = Shared(kBrakeMaterial);
    if (auto* properties = truck.Get<Jov::TruckProperties>()) properties->brakeMat = lights->brakeMat;
}

// Everything built here is reached through TruckProperties, so a truck without that component gets
// no cab at all, and the call returns before creating any object.
void AddTruckCab(GameObject& truck, GameObject& chassis) {
    auto* cab = truck.Get<Jov::TruckProperties>();
    if (!cab) return;
    GameObject* interior = Part("Cab", &chassis);
    // The seat carries the cab camera: moving the seat moves the driver's eyes.
    GameObject* seat = Part("Seat", interior, {-0.5f, 2.2f, 2.4f});
    // The inside camera is optional. A truck without one still gets its seat, but no
    // InteriorCameraControl.
    if (cab->insideCameraTransform) {
        cab->insideCameraTransform->SetParent(&seat->transform());
        cab->insideCameraTransform->gameObject().Add<Jov::InteriorCameraControl>();
    }
    GameObject* navigation = Part("NavigationScreen", interior, {0, 2.2f, 3.1f});
    navigation->Add<engine::MeshRenderer>();
    navigation->Add<Jov::InteriorNavTexture>();

    cab->leftCamera = Mirror("LeftMirror", interior, {-1.3f, 2.6f, 3.2f});
    cab->rightCamera = Mirror("RightMirror", interior, {1.3f, 2.6f, 3.2f});
    // Runs left, then right, and adds to both lists in each pass, so index 0 is the left wiper
    // with its swept pose and index 1 the right. The lists must stay the same length and order.
    for (const float x : {-0.4f, 0.4f}) {
        GameObject* wiper = Part(x < 0 ? "LeftWiper" : "RightWiper", interior, {x, 2.3f, 3.5f});
        Part("Mask", wiper)->Add<engine::MeshRenderer>();
        GameObject* swept = Part(x < 0 ? "LeftWiperOut" : "RightWiperOut", interior, {x, 2.3f, 3.5f});
        // An empty object at the wiper's own pivot, turned about z to mark the far end of the
        // sweep: 80 degrees for the left wiper, 70 for the right. The wiper itself starts
        // unrotated.
        swept->transform().setLocalEulerAngles({0, 0, x < 0 ? -80.f : -70.f});
        cab->wipers.emplace_back(&wiper->transform());
        cab->wipersAnimatedPoint.emplace_back(&swept->transform());
    }
    GameObject* water = Part("WiperWater", interior, {0, 2.4f, 3.5f});
    water->SetActive(false);
    cab->wiperWater = {water};
    cab->SunWisor = Part("SunVisor", interior, {-0.5f, 2.9f, 3.2f});
    // The side glass parts are bare transforms with no renderer, placed at the same points as the
    // side rain layers below.
    cab->RWindow = Part("RightWindowGlass", interior, {1.25f, 2.5f, 2.6f});
    cab->LWindow = Part("LeftWindowGlass", interior, {-1.25f, 2.5f, 2.6f});
    // Rain layers are made with Lamp because they too need a renderer and must start switched off;
    // they therefore begin with the dashboard lamp material.
    cab->frontRainWindow = Lamp("FrontRain", interior, {0, 2.5f, 3.5f});
    cab->leftRainWindow = Lamp("LeftRain", interior, {-1.25f, 2.5f, 2.6f});
    cab->rightRainWindow = Lamp("RightRain", interior, {1.25f, 2.5f, 2.6f});
    auto* cabLight = Part("CabLight", interior, {0, 2.9f, 2.4f})->Add<engine::Light>();
    // A short range keeps the light near the cab.
    cabLight->range = 2;
    cab->insideRGBLight = cabLight;
    GameObject* neon = Part("Neon", interior, {0, 1.9f, 2.4f});
    // Unlike the lamps, the neon object stays active from the start.
    neon->Add<engine::MeshRenderer>()->SetSharedMaterial(Shared(kNeonMaterial));
    cab->neon = &neon->transform();

    GameObject* dashboard = Part("DashboardLamps", interior, {-0.5f, 2.1f, 3});
    // An empty position puts each of these lamps at the origin of the dashboard object, so moving
    // that object moves them all.
    cab->brakeIndicator = Lamp("Brake", dashboard, {});
    cab->dippedBeamIndicator = Lamp("DippedBeam", dashboard, {});
    cab->engineWarningIndicator = Lamp("EngineWarning", dashboard, {});
    cab->fuelIndicator = Lamp("Fuel", dashboard, {});
    cab->hazardIndicator = Lamp("Hazard", dashboard, {});
    cab->highBeamIndicator = Lamp("HighBeam", dashboard, {});
    cab->wiperIndicator = Lamp("Wiper", dashboard, {});
    cab->leftSignalIndicator = Lamp("LeftSignal", dashboard, {});
    cab->rightSignalIndicator = Lamp("RightSignal", dashboard, {});

    GameObject* sounds = Part("CabSounds", interior);
    // One controller on the parent serves both sources, which sit on child objects of their own.
    // Each call fills the controller's source field and its clip field together.
    auto* player = sounds->Add<Jov::SoundController>();
    player->wiperAudioSource = Source("Wiper", sounds, player->wiperAudioClip, kWiperClip, true);
    player->signalAudioSource = Source("Signal", sounds, player->signalAudioClip, kSignalClip, true);
}

void RegisterTruckLampTemplates() {
    // Each builder captures its own copy of the table entry, since it may run long after this loop
    // has ended. None of the builders registered here loads another path, so the order of these
    // registrations is free.
    for (const FlareKind& kind : kFlareKinds)
        engine::BuiltIn::RegisterTemplate(FlarePath(kind.name), [kind] { return BuildFlare(kind); });
    for (const char* path : kSharedMaterials) {
        // The material is named after the last part of its path: "Materials/Shared/neon" gives
        // "neon".
        const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
        engine::BuiltIn::Register<engine::Material>(path, [name] { return std::make_unique<engine::Material>(name); });
    }
    // The path is captured by value because the list is a temporary that is gone once the loop
    // ends.
    for (const std::string& path : SeatedPassengerPaths())
        engine::BuiltIn::RegisterTemplate(path, [path] { return BuildSeatedPassenger(path); });
    // Registered under the same constants that AddTruckCab loads for its wiper and signal sources.
    engine::BuiltIn::Register<engine::AudioClip>(kWiperClip,
                                                 [] { return std::make_unique<engine::AudioClip>("Wiper", 1.5f); });
    engine::BuiltIn::Register<engine::AudioClip>(kSignalClip,
                                                 [] { return std::make_unique<engine::AudioClip>("Signal", 0.8f); });
}

}  // namespace content
