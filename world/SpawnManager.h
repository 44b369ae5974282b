#pragma once

#include <memory>
#include <string>

#include "core/events/EventArgs.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/Template.h"
#include "world/CharacterPool.h"
#include "world/CustomizationAccessoryPool.h"
#include "world/CustomizationBarPool.h"
#include "world/CustomizationBodyKitPool.h"
#include "world/CustomizationRimPool.h"
#include "world/CustomizationYellowLightPool.h"
#include "world/JovSceneType.h"
#include "world/TruckPool.h"

namespace engine {
class SceneInstance;
}

namespace Jov {

class SpawnCustomizeHelper;
class SpawnGameplayHelper;
class SpawnHelper;
class SpawnInitializeHelper;
class SpawnMenuHelper;

// Everything the game places as a truck, a character or a customisation part goes through here: the spawn
// requests of the scenes reach the spawning classes, and the "current" record of each slot says what is
// shown now. Objects placed without a parent go under this component's own object, which lives with the
// persistent managers; a top-level load forgets the current records and removes the trucks it forgets.
class SpawnManager : public engine::Component {
public:
    static inline engine::Ref<SpawnManager> Instance;

    SpawnManager();
    ~SpawnManager() override;

    // Publishes the instance and builds the spawning classes.
    void OnCreated() override;
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The current truck of the spawner and of the gameplay manager both become this record.
    void SetCurrentTruck(std::shared_ptr<TruckPool> truck);
    // The menu truck named by `stii`.
    void OnShowMenuTruck();
    void ShowShowroomCharacter();
    // A menu truck is in place: 0.1 s of game time later the menu camera, environment and rim detail follow
    // the truck that is current now (the record passed is not used).
    void TruckSpawned(TruckPool& truck);

    void HideCharacter();
    // The truck and the parts on it.
    void HideTruck();
    void HideFrontLine();
    void HideBackLine();
    void HideAccessoryConsole();
    void HideAccessoryWindow();
    void HideAccessoryLeftWindow();
    void HideAccessoryWindshield();
    void HideAccessoryFan();
    void HideAccessoryEmoji();
    void HideBarBull();
    void HideBarHigh();
    void HideBarLow();
    void HideBarMulti();
    void HideBarVisor();
    void HideBodyKitPool();
    void HideYellowLight();

    // The first vehicle controller in the loaded scenes, or none.
    VehicleController* FindRCC() const;
    // A copy of the template (or of a live object) at the pose, under `parent` or, without one, under this
    // component's object. None when the copy could not be made.
    engine::GameObject* BasicInstantiate(const engine::Ref<engine::Template>& source, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent);
    engine::GameObject* BasicInstantiate(const engine::GameObject* source, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent);
    // Gone at the end of the frame.
    void DestroySpawnedObject(engine::GameObject* object);

    // Each slot holds a record from the start; a spawn replaces it, a top-level load resets it.
    std::shared_ptr<TruckPool> currentTruckPool = std::make_shared<TruckPool>();
    std::shared_ptr<CharacterPool> currentCharacterPool = std::make_shared<CharacterPool>();
    std::shared_ptr<CustomizationRimPool> currentFrontLinePool = std::make_shared<CustomizationRimPool>();
    std::shared_ptr<CustomizationRimPool> currentBackLinePool = std::make_shared<CustomizationRimPool>();
    std::shared_ptr<CustomizationAccessoryPool> currentAccessoryConsolePool =
        std::make_shared<CustomizationAccessoryPool>();
    std::shared_ptr<CustomizationAccessoryPool> currentAccessoryWindowPool =
        std::make_shared<CustomizationAccessoryPool>();
    std::shared_ptr<CustomizationAccessoryPool> currentAccessoryLeftWindowPool =
        std::make_shared<CustomizationAccessoryPool>();
    std::shared_ptr<CustomizationAccessoryPool> currentAccessoryWindshieldPool =
        std::make_shared<CustomizationAccessoryPool>();
    std::shared_ptr<CustomizationAccessoryPool> currentAccessoryFanPool =
        std::make_shared<CustomizationAccessoryPool>();
    std::shared_ptr<CustomizationAccessoryPool> currentAccessoryEmojiPool =
        std::make_shared<CustomizationAccessoryPool>();
    std::shared_ptr<CustomizationBarPool> currentBarBullPool = std::make_shared<CustomizationBarPool>();
    std::shared_ptr<CustomizationBarPool> currentBarHighPool = std::make_shared<CustomizationBarPool>();
    std::shared_ptr<CustomizationBarPool> currentBarLowPool = std::make_shared<CustomizationBarPool>();
    std::shared_ptr<CustomizationBarPool> currentBarMultiPool = std::make_shared<CustomizationBarPool>();
    std::shared_ptr<CustomizationBarPool> currentBarVisorPool = std::make_shared<CustomizationBarPool>();
    std::shared_ptr<CustomizationYellowLightPool> currentYellowLightPool =
        std::make_shared<CustomizationYellowLightPool>();
    std::shared_ptr<CustomizationBodyKitPool> currentBodyKitPool = std::make_shared<CustomizationBodyKitPool>();

    std::unique_ptr<SpawnHelper> spawnHelper;
    std::unique_ptr<SpawnInitializeHelper> spawnInitializeHelper;
    std::unique_ptr<SpawnMenuHelper> spawnMenuHelper;
    std::unique_ptr<SpawnCustomizeHelper> spawnCustomizeHelper;
    std::unique_ptr<SpawnGameplayHelper> spawnGameplayHelper;

    // The truck the menu shows next: an owned truck's instance id or a catalogue truck's item id. It stays
    // across scene loads.
    std::string stii;
    // Set by the worker when a truck spawn reuses the truck already shown.
    bool IsSpawnSameTruck = false;
    // Set by the menu screens when the next spawn shows the truck just left; cleared once a truck is placed.
    bool fromMenuSameTruck = false;

    // The spawned objects and records are made at run time; a copy starts without them.
    ENGINE_COPYABLE(engine::Component, stii);

private:
    void AddEvents();
    void RemoveEvents();

    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnTruckSelected(const std::string& itemId);
    void OnCharacterSelected(const std::string& itemId);
    void OnShowShowroomTruck(const std::string& itemId);
    void OnShowMyTrucksTruck(const std::string& itemInstanceId);
    void OnShowMyTrucksCustomizeTruck(const std::string& itemInstanceId,
                                      Events::Args::CustomizeInventoryShop& inventoryCart,
                                      Events::Args::CustomizePurchaseShop& purchaseCart);
    void OnEnteredTruck();
    void OnExitedTruck();
    void OnParkModeChanged(Nested::TravelDeliveryPanel::Parkmode mode);
    void OnChangeCamera();

    // Removes the trucks the reset forgets, then resets the current records and the worker's pools.
    void ResetCurrentRecords();
    engine::Routine MenuTruckReady(std::shared_ptr<TruckPool> truck);
    // The holder on the current truck's object, or none.
    ::Jov::TruckProperties* CurrentTruckProperties() const;

    bool _isInitialized = false;

    EventHooks _hooks;
};

}  // namespace Jov
