/*
 * Runs one garage's lights, front doors, lock object and logos. Events drive the lights: garage
 * events switch the interior light, while sunset and sunrise set isnight and let CheckLights apply
 * it to the ground lights and wall materials. The doors, the lock and the logos change only when
 * other code calls their methods.
 */
#include "truck/GarageController.h"

#include <utility>

#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/Time.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Shader.h"
#include "presentation/EnvironmentManagerGame.h"
#include "truck/GarageDoor.h"
#include "truck/VehicleController.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

engine::Task<> MakeLockObject(engine::Ref<GarageController> garage) {
    if (!garage || garage->_garageLockObject || !AssetManager::Instance) co_return;
    engine::Transform& own = garage->transform();
    engine::Ref<engine::GameObject> lock = co_await AssetManager::Instance->InstantiateAsync(
        GarageController::GARAGE_LOCK_TEMPLATE_KEY, own.position(), own.rotation(), &own);
    // The garage may be destroyed during the load, so both references are tested before the lock
    // is stored.
    if (!garage || !lock) co_return;
    garage->_garageLockObject = lock;
    if (garage->transform().ChildCount() > 0) lock->transform().SetParent(garage->transform().Child(0));
}

}  // namespace

// The list leaves out _hooks: registrations belong to one instance, and each garage makes its own
// in OnEnabled.
ENGINE_COPYABLE_DEFINE(GarageController, engine::Component, characterSpawnPointList, truckSpawnPointList, garageLight,
                       frontDoors, lightGroundTransform, truck, isnight, insideCompanyLogo, outsideCompanyLogo,
                       tutorialCompanyLogo, GarageMaterialsForNight, cityType, _garageLockObject, lightTemplate,
                       lightPosition, currentLevel, insideCompanyNameTexts, value);

void GarageController::OnEnabled() {
    _hooks.Add(Events::GamePlay::GarageEntered, {this, &GarageController::OnGarageEntered});
    _hooks.Add(Events::GamePlay::GarageEnteredTwoLight, {this, &GarageController::OnGarageEnteredTwoLight});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &GarageController::OnGameTruckSpawned});
    _hooks.Add(Events::Time::OnSunset, {this, &GarageController::OnSunset});
    _hooks.Add(Events::Time::OnSunrise, {this, &GarageController::OnSunrise});
}

void GarageController::OnDisabled() { _hooks.RemoveAll(); }

void GarageController::OnStarted() {
    // Sunset and sunrise only report changes, so a garage that starts in the middle of the night
    // has to ask for the current state. Without an environment manager, isnight keeps the value it
    // already had.
    if (const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get())
        isnight = environment->SkyClockAtNight();
    CheckLights();
}

void GarageController::SetGarageLight(bool on) {
    if (garageLight) garageLight->gameObject().SetActive(on);
}

void GarageController::OnGarageEntered(bool entered, GarageController* garage) {
    // The flag is passed straight on, so leaving switches the light off; an event with a null
    // garage reaches every garage.
    if (Concerns(garage)) SetGarageLight(entered);
}

void GarageController::OnGarageEnteredTwoLight(bool entered, GarageController* garage) {
    // This event can only switch the light on; with entered false the light stays as it is.
    if (entered && Concerns(garage)) SetGarageLight(true);
}

void GarageController::OnGameTruckSpawned(TruckPool& truckPool) { truck = truckPool.RCC; }

void GarageController::OnSunset() {
    isnight = true;
    CheckLights();
}

void GarageController::OnSunrise() {
    isnight = false;
    CheckLights();
}

void GarageController::CheckLights() {
    for (const auto& light : lightGroundTransform)
        if (light) light->gameObject().SetActive(isnight);
    // White emission makes the walls glow and black cancels it, so the same call serves both
    // sunset and sunrise.
    const engine::Color emission = isnight ? engine::Color::white() : engine::Color::black();
    for (const auto& material : GarageMaterialsForNight)
        if (material && material->shader() && material->shader()->name() == kNightShader)
            material->SetColor(kEmissionColor, emission);
}

void GarageController::FrontDoorOpener() {
    for (const auto& door : frontDoors) {
        if (!door) continue;
        const GarageDoor* settings = door->gameObject().Get<GarageDoor>();
        // A door without GarageDoor settings has no level or side to send, so it is skipped and
        // its box collider stays enabled.
        if (!settings) continue;
        Events::GamePlay::garageDoorOC.Call(door.get(), settings->garageLevel, settings->left);
        if (auto* box = door->gameObject().Get<engine::BoxCollider>()) box->setEnabled(false);
    }
}

engine::Task<> GarageController::InstantiateGarageLockObject() { return MakeLockObject(this); }

// The id is taken by value so that the coroutine owns its text. The sprite requests are not
// awaited, so the task can finish before the images are in place.
engine::Task<> GarageController::CompanyLogoSelectedTask(std::string itemId) {
    AssetManager* assets = AssetManager::Instance.get();
    if (!assets) co_return;
    for (const auto* logos : {&outsideCompanyLogo, &insideCompanyLogo})
        for (const auto& logo : *logos)
            if (logo) assets->SetImageSpriteRendererAsync(itemId, logo.get());
    if (tutorialCompanyLogo) {
        // Only this logo is activated as well; the inside and outside ones get a new sprite but
        // keep their active state.
        tutorialCompanyLogo->gameObject().SetActive(true);
        assets->SetImageSpriteRendererAsync(itemId, tutorialCompanyLogo.get());
    }
}

}  // namespace Jov
