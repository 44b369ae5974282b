/*
 * Receives spawn and scene events and passes them to helper objects that load trucks, characters
 * and parts. The helpers write their results back into the current slots here, which the hide,
 * camera and enter-point code then reads. OnCreated has to run before an event arrives, because
 * the handlers use the helpers without testing them. When a scene load starts, the trucks are
 * destroyed and their records emptied, while the character record is left alone.
 */
#include "world/SpawnManager.h"

#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/gameplay/GameplayManager.h"
#include "core/managers/GameManager.h"
#include "core/scene/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerMenu.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnCustomizeHelper.h"
#include "world/SpawnGameplayHelper.h"
#include "world/SpawnHelper.h"
#include "world/SpawnInitializeHelper.h"
#include "world/SpawnMenuHelper.h"

namespace Jov {

namespace {

// Counted in game time by MenuTruckReady, between the truck becoming current and the camera,
// environment and rims being pointed at it.
constexpr double kMenuTruckSettleSeconds = 0.1;
// The garage truck's place is looked up by this child name, so renaming that object in the
// showroom stops garage trucks from being shown.
constexpr const char* kShowroomSpawnPoint = "SpawnPoint";

// Passes its argument straight through, null included, so it can wrap an instantiate call; only a
// copy that was really made is logged.
engine::GameObject* Named(engine::GameObject* made) {
    if (made) engine::Log::Info("Loaded: " + made->name());
    return made;
}

}  // namespace

// Constructor and destructor are defined here, not in the header, because the unique_ptr members
// point to classes the header only forward-declares. Deleting them needs the full types, which the
// helper includes above provide.
SpawnManager::SpawnManager() = default;
SpawnManager::~SpawnManager() = default;

void SpawnManager::OnCreated() {
    Instance = this;
    // The order matters: each later helper receives a reference to *spawnHelper, and the last
    // three also to *spawnCustomizeHelper. Building one of them earlier would dereference an empty
    // pointer.
    spawnHelper = std::make_unique<SpawnHelper>(*this);
    spawnCustomizeHelper = std::make_unique<SpawnCustomizeHelper>(*this, *spawnHelper);
    spawnMenuHelper = std::make_unique<SpawnMenuHelper>(*this, *spawnHelper, *spawnCustomizeHelper);
    spawnInitializeHelper = std::make_unique<SpawnInitializeHelper>(*this, *spawnHelper, *spawnCustomizeHelper);
    spawnGameplayHelper = std::make_unique<SpawnGameplayHelper>(*this, *spawnHelper, *spawnCustomizeHelper);
}

// Runs on each enable and is undone by RemoveEvents on disable. The hooks hold a pointer to this
// component, so a new subscription belongs in _hooks too, where RemoveAll drops it with the
// others.
void SpawnManager::AddEvents() {
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &SpawnManager::OnSceneLoadStarted});
    _hooks.Add(Events::UIInitialize::TruckSelected, {this, &SpawnManager::OnTruckSelected});
    _hooks.Add(Events::UIInitialize::CharacterSelected, {this, &SpawnManager::OnCharacterSelected});
    _hooks.Add(Events::UIMenu::ShowMenuTruck, {this, &SpawnManager::OnShowMenuTruck});
    _hooks.Add(Events::UIMenu::ShowShowroomTruck, {this, &SpawnManager::OnShowShowroomTruck});
    _hooks.Add(Events::UIMenu::ShowMyTrucksTruck, {this, &SpawnManager::OnShowMyTrucksTruck});
    _hooks.Add(Events::UIMenu::ShowMyTrucksCustomizeTruck, {this, &SpawnManager::OnShowMyTrucksCustomizeTruck});
    _hooks.Add(Events::GamePlay::EnteredTruck, {this, &SpawnManager::OnEnteredTruck});
    _hooks.Add(Events::GamePlay::ExitedTruck, {this, &SpawnManager::OnExitedTruck});
    _hooks.Add(Events::UIGamePlay::ParkModeChanged, {this, &SpawnManager::OnParkModeChanged});
    _hooks.Add(Events::UIGamePlay::ChangeCamera, {this, &SpawnManager::OnChangeCamera});
}

void SpawnManager::RemoveEvents() {
    _hooks.RemoveAll();
}

// ---- direct operations ----

void SpawnManager::SetCurrentTruck(std::shared_ptr<TruckPool> truck) {
    // The parameter is moved from here, so the next line has to read the member. Both managers
    // then share one record. Pass an empty record, not null, for no truck: HideTruck and
    // ResetCurrentRecords dereference the slot without a test. The menu and showroom spawns assign
    // currentTruckPool directly and leave the gameplay manager's record as it was.
    currentTruckPool = std::move(truck);
    if (GameplayManager::Instance) GameplayManager::Instance->currentTruck = currentTruckPool;
}

// The id comes from stii, not from the event, so stii has to be set before the event is raised;
// with an empty id the menu helper shows nothing.
void SpawnManager::OnShowMenuTruck() { spawnMenuHelper->ShowMenuTruck(stii); }

void SpawnManager::ShowShowroomCharacter() { spawnMenuHelper->ShowShowroomCharacter(); }

// Hands the routine its own shared copy of the current record. A truck chosen during the delay
// therefore doesn't change which one this routine finishes, but currentTruckPool must already be
// set when this is called.
void SpawnManager::TruckSpawned(TruckPool&) { StartRoutine(MenuTruckReady(currentTruckPool)); }

engine::Routine SpawnManager::MenuTruckReady(std::shared_ptr<TruckPool> truck) {
    co_await engine::Wait::GameSeconds(kMenuTruckSettleSeconds);
    // The flag is still true only for the first menu truck. That one has the camera created for
    // it; later trucks only replace the camera's truckPool below.
    if (UIManagerMenu::firstCarSpawn) {
        if (CameraManager::Instance) CameraManager::Instance->InstantiateCamera(truck);
        if (MainMenuPanel::Instance) MainMenuPanel::Instance->menuTrackSpawned = true;
    }
    // Done for first and later trucks alike, so the camera and environment don't keep following
    // the truck shown before.
    if (CameraManager::Instance) CameraManager::Instance->truckPool = truck;
    if (EnvironmentManagerMenu::Instance)
        EnvironmentManagerMenu::Instance->truckTransform = truck->RCC ? &truck->RCC->transform() : nullptr;
    // Cleared only after the test above has used it, and cleared even if there was no camera
    // manager to create the camera.
    UIManagerMenu::firstCarSpawn = false;
    if (GameManager::Instance) {
        GameManager::Instance->AssignCalipers(truck->RCC);
        GameManager::Instance->EnableRimLOD(true, truck->RCC);
    }
}

// The slot is used without a null test. This holds because it starts with an empty record and the
// spawn paths store a character only after checking that one came back.
void SpawnManager::HideCharacter() { currentCharacterPool->SetActive(false); }

// Switches objects off but keeps their records in the slots, so the same truck can be switched on
// again; ResetCurrentRecords is the one that destroys trucks.
void SpawnManager::HideTruck() {
    currentTruckPool->SetActive(false);
    HideFrontLine();
    HideBackLine();
    HideAccessoryConsole();
    HideAccessoryWindow();
    HideBarBull();
    HideBarHigh();
    HideBarLow();
    HideBarMulti();
    HideBarVisor();
    HideBodyKitPool();
}

void SpawnManager::HideFrontLine() { currentFrontLinePool->SetActive(false); }
void SpawnManager::HideBackLine() { currentBackLinePool->SetActive(false); }
void SpawnManager::HideAccessoryConsole() { currentAccessoryConsolePool->SetActive(false); }
void SpawnManager::HideAccessoryWindow() { currentAccessoryWindowPool->SetActive(false); }
void SpawnManager::HideAccessoryLeftWindow() { currentAccessoryLeftWindowPool->SetActive(false); }
void SpawnManager::HideAccessoryWindshield() { currentAccessoryWindshieldPool->SetActive(false); }
void SpawnManager::HideAccessoryFan() { currentAccessoryFanPool->SetActive(false); }
void SpawnManager::HideAccessoryEmoji() { currentAccessoryEmojiPool->SetActive(false); }
void SpawnManager::HideBarBull() { currentBarBullPool->SetActive(false); }
void SpawnManager::HideBarHigh() { currentBarHighPool->SetActive(false); }
void SpawnManager::HideBarLow() { currentBarLowPool->SetActive(false); }
void SpawnManager::HideBarMulti() { currentBarMultiPool->SetActive(false); }
void SpawnManager::HideBarVisor() { currentBarVisorPool->SetActive(false); }
void SpawnManager::HideBodyKitPool() { currentBodyKitPool->SetActive(false); }
void SpawnManager::HideYellowLight() { currentYellowLightPool->SetActive(false); }

VehicleController* SpawnManager::FindRCC() const { return engine::World::FindFirst<VehicleController>(); }

engine::GameObject* SpawnManager::BasicInstantiate(const engine::Ref<engine::Template>& source,
                                                   engine::Vector3 position, engine::Quaternion rotation,
                                                   engine::Transform* parent) {
    engine::GameObject* under = parent ? &parent->gameObject() : &gameObject();
    return Named(engine::BuiltIn::Instantiate(source, position, rotation, under));
}

engine::GameObject* SpawnManager::BasicInstantiate(const engine::GameObject* source, engine::Vector3 position,
                                                   engine::Quaternion rotation, engine::Transform* parent) {
    engine::GameObject* under = parent ? &parent->gameObject() : &gameObject();
    return Named(engine::BuiltIn::Instantiate(source, position, rotation, under));
}

void SpawnManager::DestroySpawnedObject(engine::GameObject* object) {
    // Null is accepted and ignored, so callers can pass on the result of a failed spawn.
    if (object) engine::World::Destroy(object);
}

// ---- top-level loads ----

void SpawnManager::OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) {
    // Neither argument is looked at: a load of whatever scene type clears the records in the same
    // way.
    ResetCurrentRecords();
}

// A forgotten truck would stay under this persistent object in every later scene, its handlers, lights and
// contact hub still running, with no record left to remove it by. So every truck the reset forgets goes,
// whatever drive was chosen; the character is kept, as the start-up and menu screens show it again.
void SpawnManager::ResetCurrentRecords() {
    // Destruction has to come before the resets, since the vehicle objects are reached only
    // through the RCC held in these records. The current truck is handled apart from the pool
    // list, as nothing here guarantees that it is in that list.
    if (currentTruckPool->RCC) DestroySpawnedObject(&currentTruckPool->RCC->gameObject());
    for (const auto& pooled : spawnHelper->truckPoolList)
        if (pooled && pooled->RCC) DestroySpawnedObject(&pooled->RCC->gameObject());

    // Records are reset in place, not replaced, so the slots stay non-null for the Hide methods.
    // Whoever shares a record, such as the gameplay manager after SetCurrentTruck, sees the reset
    // as well.
    currentTruckPool->Reset();
    currentFrontLinePool->Reset();
    currentBackLinePool->Reset();
    currentAccessoryConsolePool->Reset();
    currentAccessoryWindowPool->Reset();
    currentAccessoryLeftWindowPool->Reset();
    currentAccessoryWindshieldPool->Reset();
    currentAccessoryFanPool->Reset();
    currentAccessoryEmojiPool->Reset();
    currentBarBullPool->Reset();
    currentBarHighPool->Reset();
    currentYellowLightPool->Reset();
    currentBarLowPool->Reset();
    currentBarMultiPool->Reset();
    currentBarVisorPool->Reset();
    currentBodyKitPool->Reset();
    // Comes last because the loop above still needs truckPoolList to find the trucks to destroy.
    spawnHelper->Clear();
}

// ---- spawn requests ----

void SpawnManager::OnTruckSelected(const std::string& itemId) { spawnInitializeHelper->ShowShowroomTruck(itemId); }

// Start-up choices go to the initialize helper, which places them at its fixed spots; the menu's
// own requests go to the menu helper, which takes its places from the scene.
void SpawnManager::OnCharacterSelected(const std::string& itemId) {
    spawnInitializeHelper->ShowShowroomCharacter(itemId);
}

void SpawnManager::OnShowShowroomTruck(const std::string& itemId) { spawnMenuHelper->ShowShowroomTruck(itemId); }

void SpawnManager::OnShowMyTrucksTruck(const std::string& itemInstanceId) {
    // Happens before the checks below, so the character is hidden even when the showroom or its
    // spawn point turns out to be missing and no truck appears.
    HideCharacter();
    if (!MenuManager::Instance || !MenuManager::Instance->companyShowroomObj) return;
    engine::GameObject* point = MenuManager::Instance->companyShowroomObj->ChildNamed(kShowroomSpawnPoint);
    if (!point) {
        engine::Log::Error("The company showroom has no SpawnPoint: the garage truck is not shown");
        return;
    }
    // Position and rotation are read now and handed on as values, so the spawn doesn't depend on
    // the point still existing once the truck has loaded.
    spawnMenuHelper->ShowMyTrucksTruck(itemInstanceId, point->transform().position(), point->transform().rotation());
}

void SpawnManager::OnShowMyTrucksCustomizeTruck(const std::string& itemInstanceId,
                                                Events::Args::CustomizeInventoryShop& inventoryCart,
                                                Events::Args::CustomizePurchaseShop& purchaseCart) {
    HideCharacter();
    // No pose is passed, unlike for a garage truck: the parts go onto the truck that is already
    // standing there.
    spawnMenuHelper->ShowMyTrucksCustomizeTruck(itemInstanceId, inventoryCart, purchaseCart);
}

// ---- the truck in the game scene ----

::Jov::TruckProperties* SpawnManager::CurrentTruckProperties() const {
    // Looked up anew on each call, so it follows the current record. The result is null when the
    // record has no vehicle or the vehicle has no such component, and callers have to test for
    // both.
    return currentTruckPool->RCC ? currentTruckPool->RCC->gameObject().Get<::Jov::TruckProperties>() : nullptr;
}

void SpawnManager::OnEnteredTruck() {
    // The enter point is hidden while the player is in the truck, and OnExitedTruck shows it
    // again. Each looks up the truck that is current at that moment.
    if (auto* properties = CurrentTruckProperties(); properties && properties->enterPoint)
        properties->enterPoint->gameObject().SetActive(false);
}

void SpawnManager::OnExitedTruck() {
    if (auto* properties = CurrentTruckProperties(); properties && properties->enterPoint)
        properties->enterPoint->gameObject().SetActive(true);
}

// The delivery panel offers skip (0), reverse (1) and perpendicular (2) parking.
void SpawnManager::OnParkModeChanged(Nested::TravelDeliveryPanel::Parkmode mode) {
    const int parking = static_cast<int>(mode);
    // A value outside 0 to 2, such as 3, ends here without a drop being shown.
    if (parking < 0 || parking > 2 || !PlayFabManager::Instance) return;
    // The condition tests the profile pointer itself, so the dereference below is reached only
    // when a game profile is loaded.
    if (const auto& profile = PlayFabManager::Instance->pfProfile.profileGame)
        spawnGameplayHelper->ShowGameplayDrop(*profile);
}

void SpawnManager::OnChangeCamera() {
    ::Jov::TruckProperties* properties = CurrentTruckProperties();
    if (!properties || !CameraManager::Instance) return;
    // Exactly one interior is meant to show: in the Inside view the low one goes off and the high
    // one on, in other views the reverse. Each is tested separately, as a truck may have only one
    // of them.
    const bool inCab = CameraManager::Instance->ActiveCameraTypeGame() == JovCameraTypeGame::Inside;
    if (properties->lowInterior) properties->lowInterior->SetActive(!inCab);
    if (properties->highInterior) properties->highInterior->SetActive(inCab);
}

}  // namespace Jov
