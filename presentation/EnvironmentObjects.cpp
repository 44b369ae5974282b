/*
 * Switches the scenery between day and night and, outside online mode, places hitchhikers when the
 * scene starts. StartCall takes the first state from the sky's clock; after that the sunset and
 * sunrise events set isNight, which the material glow and the billboard loop read, and switch the
 * night objects and the sun's shadows. The billboard loop runs on by itself and turns its objects
 * to the camera only at night. The hitchhikers are placed by a separate routine that does not
 * depend on the hour.
 */
#include "presentation/EnvironmentObjects.h"

#include <string>

#include "core/assets/AssetManager.h"
#include "core/events/groups/Time.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/HitchhikerController.h"
#include "gameplay/HitchhikerKeeper.h"
#include "platform/sky/Sky.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/NightLook.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

void SetActive(const engine::Ref<engine::Transform>& entry, bool active) {
    if (entry) entry->gameObject().SetActive(active);
}

// Without an environment, a sky or a light this does nothing, so a scene that lacks them keeps its
// shadows.
void SetSunShadows(engine::LightShadows shadows) {
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    const platform::sky::Sky* sky = environment ? environment->skyMain.get() : nullptr;
    if (sky && sky->light) sky->light->shadows = shadows;
}

bool SkyAtNight() {
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    // With no environment the answer is day, so the scenery starts with its night objects hidden.
    return environment && environment->SkyClockAtNight();
}

}  // namespace

void EnvironmentObjects::OnCreated() {
    // Stays true until SettleFirstCall clears it after kFirstCallSettleSeconds of game time.
    if (JovSceneManager::Instance) JovSceneManager::Instance->firstTimeCalling = true;
    standartBuildingMaterials.clear();
    for (const auto& material : gridMaterials)
        if (material) standartBuildingMaterials.push_back(material);
}

void EnvironmentObjects::OnEnabled() {
    _hooks.Add(Events::Time::OnSunset, {this, &EnvironmentObjects::OnSunset});
    _hooks.Add(Events::Time::OnSunrise, {this, &EnvironmentObjects::OnSunrise});
}

void EnvironmentObjects::OnDisabled() { _hooks.RemoveAll(); }

void EnvironmentObjects::OnStarted() {
    // Scene builders fill the material list after creation; the glow list follows what the scene gave.
    if (standartBuildingMaterials.empty())
        for (const auto& material : gridMaterials)
            if (material) standartBuildingMaterials.push_back(material);
    StartCall();
    StartRoutine(SettleFirstCall());
    const GameManager* game = GameManager::Instance.get();
    // A missing game manager counts as offline, so hitchhikers are placed then too.
    if (!game || !game->onlineMode) StartRoutine(PlaceHitchhikers());
}

void EnvironmentObjects::StartCall() {
    // Must come first: NightMaterials and the billboard loop both read isNight.
    isNight = SkyAtNight();
    NightMaterials();
    ShowNightObjects(isNight);
    // Only night changes the shadows here; by day they stay as the scene set them, until the first
    // sunrise event makes them soft.
    if (isNight) SetSunShadows(engine::LightShadows::None);
    // A repeated call replaces the loop instead of adding a second one beside it.
    StopRoutine(_billboards);
    _billboards = StartRoutine(Billboards());
}

void EnvironmentObjects::NightMaterials() {
    for (const auto& material : standartBuildingMaterials)
        if (material) night_look::SetGlow(*material, isNight);
}

void EnvironmentObjects::ShowNightObjects(bool shown) {
    for (const auto& entry : gridNightObj) SetActive(entry, shown);
}

void EnvironmentObjects::OnSunset() {
    // Set before NightMaterials, which takes the glow from this flag and would otherwise apply the
    // daytime look.
    isNight = true;
    active = true;
    ShowNightObjects(true);
    NightMaterials();
    SetSunShadows(engine::LightShadows::None);
}

void EnvironmentObjects::OnSunrise() {
    isNight = false;
    active = true;
    ShowNightObjects(false);
    NightMaterials();
    SetSunShadows(engine::LightShadows::Soft);
}

engine::Routine EnvironmentObjects::Billboards() {
    while (true) {
        // The wait stands at the head of the loop, so each "continue" below still pauses before
        // the next round instead of spinning.
        co_await engine::Wait::GameSeconds(kBillboardSeconds);
        if (!isNight) continue;
        const CameraManager* cameras = CameraManager::Instance.get();
        // Looked up every round to follow a change of main camera; while there is none, the last
        // known one serves as long as it exists.
        if (cameras && cameras->mainCamera) _camera = &cameras->mainCamera->transform();
        if (!_camera) continue;
        for (const auto& entry : gridRotateObj)
            if (entry) night_look::FaceCameraYaw(*entry, *_camera);
    }
}

engine::Routine EnvironmentObjects::SettleFirstCall() {
    co_await engine::Wait::GameSeconds(kFirstCallSettleSeconds);
    if (JovSceneManager::Instance) JovSceneManager::Instance->firstTimeCalling = false;
}

engine::Routine EnvironmentObjects::PlaceHitchhikers() {
    for (std::size_t i = 0; i < hitchhikerPoints.size(); ++i) {
        // A draw of 0, 1 or 2 fills the spot; 3 or more leaves it empty.
        if (engine::Random::Int(0, 10) > 2) continue;
        // A counted reference, not a bare pointer, because the routine waits for streaming further
        // down while it still works on this spot.
        const engine::Ref<engine::GameObject> spot = hitchhikerPoints[i];
        const auto* keeper = spot ? spot->Get<HitchhikerKeeper>() : nullptr;
        if (!keeper) continue;
        const engine::Vector3 at = spot->transform().position();
        const engine::Quaternion turn = spot->transform().rotation();
        if (keeper->hitchhikerType == "Normal") {
            const std::string path = kNormalFolder + std::to_string(engine::Random::Int(0, kNormalTemplates));
            const auto source = engine::BuiltIn::Load<engine::Template>(path);
            if (!source) {
                engine::Log::Warning("EnvironmentObjects: no hitchhiker template " + path);
                continue;
            }
            // These are placed under this object, whereas the beach ones below go under their own
            // spot.
            engine::BuiltIn::Instantiate(source, at, turn, &gameObject());
            continue;
        }
        if (keeper->hitchhikerType != "Beach") continue;
        const std::string path = kBeachFolder + std::to_string(engine::Random::Int(0, kBeachTemplates));
        const auto source = engine::BuiltIn::Load<engine::Template>(path);
        if (!source) {
            engine::Log::Warning("EnvironmentObjects: no hitchhiker template " + path);
            continue;
        }
        const engine::Ref<engine::GameObject> person = engine::BuiltIn::Instantiate(source, at, turn, spot.get());
        if (!person) continue;
        if (!AssetManager::Instance) {
            engine::Log::Warning("EnvironmentObjects: no asset manager for the hitchhiker area");
            continue;
        }
        // One step of the person's forward vector ahead, so the area lies in front of the
        // hitchhiker and faces the same way.
        const engine::Vector3 ahead = person->transform().position() + person->transform().forward();
        engine::Task<engine::Ref<engine::GameObject>> loading =
            AssetManager::Instance->InstantiateAsync(kAreaAsset, ahead, person->transform().rotation(), &spot->transform());
        // The loop waits here, so later points are handled only once this area has loaded or
        // failed.
        const engine::Ref<engine::GameObject> area = co_await loading;
        if (!area) {
            engine::Log::Warning(std::string("EnvironmentObjects: the hitchhiker area asset did not load: ") + kAreaAsset);
            continue;
        }
        // The person may have been destroyed during the wait and has to be tested again before
        // use.
        if (!person) continue;
        if (auto* hitchhiker = person->Get<HitchhikerController>()) hitchhiker->hitchhikerAreaObject = area;
    }
}

}  // namespace Jov
