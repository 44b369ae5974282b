/*
 * Keeps track of the truck on the menu's stage and shows the logo of its maker. Events registered
 * in OnEnabled drive it: a spawn updates truckTransform, and a request to show a truck runs
 * ShowLogo as a task nobody waits for. ShowLogo finds the maker in the catalogue, then reuses a
 * placed logo or streams a new one. Several such tasks can be under way at once and share the logo
 * list, the current record and the request counter, so each must look at them again after its
 * wait.
 */
#include "presentation/EnvironmentManagerMenu.h"

#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/resources/Streaming.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/json/ModelEnum.h"
#include "world/PaintFinish.h"
#include "world/TruckPool.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// A streamed copy goes back to the streaming, which destroys it.
void LetGo(engine::GameObject* logo) {
    if (!engine::Streaming::ReleaseCopy(logo)) engine::World::Destroy(logo);
}

}  // namespace

void EnvironmentManagerMenu::OnCreated() {
    Instance = this;
    // Start with no records, so the first request for each maker places its logo anew.
    truckLogoPoolList.clear();
    engine::Prefs::SetInt(kFirstLoginKey, 1);
}

void EnvironmentManagerMenu::OnEnabled() {
    using Self = EnvironmentManagerMenu;
    _hooks.Add(Events::Spawn::ShowroomTruckSpawned, {this, &Self::OnTruckSpawned});
    _hooks.Add(Events::Spawn::MyTrucksTruckSpawned, {this, &Self::OnTruckSpawned});
    _hooks.Add(Events::UIMenu::ShowShowroomTruck, {this, &Self::OnShowShowroomTruck});
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &Self::OnSceneLoadStarted});
}

void EnvironmentManagerMenu::OnDestroyed() {
    // Clears the shared reference only while it still points here; a newer environment may have
    // registered itself before this one is destroyed.
    if (Instance.get() == this) Instance = nullptr;
    if (fuelPointBlock) engine::World::Destroy(fuelPointBlock.get());
}

void EnvironmentManagerMenu::OnTruckSpawned(TruckPool& truck) {
    // A truck without RCC empties the reference, so readers do not keep following the previous
    // truck.
    truckTransform = truck.RCC ? &truck.RCC->transform() : nullptr;
}

void EnvironmentManagerMenu::OnShowShowroomTruck(const std::string& itemId) { ShowShowroomTruck(itemId).Forget(); }

// The logo objects go with the scene.
void EnvironmentManagerMenu::OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) {
    truckLogoPoolList.clear();
}

// The task gets a reference to the component and its own copy of the id, since both the component
// and the caller's string may be gone before streaming ends.
engine::Task<> EnvironmentManagerMenu::ShowShowroomTruck(std::string itemId) { return ShowLogo(this, std::move(itemId)); }

TruckLogoPool* EnvironmentManagerMenu::RecordOf(M::TruckCompanyType maker) {
    // A record whose logo object has gone does not count, so the maker's logo is placed again.
    for (TruckLogoPool& record : truckLogoPoolList)
        if (record.TruckCompanyType == maker && record.LogoTransform) return &record;
    return nullptr;
}

void EnvironmentManagerMenu::MakeCurrent(const TruckLogoPool& record) {
    // Hiding comes first, so the logo ends visible even when the new record is the one already
    // current.
    currentTruckLogoPool.SetActive(false);
    currentTruckLogoPool = record;
    currentTruckLogoPool.SetActive(true);
}

engine::Task<> EnvironmentManagerMenu::ShowLogo(engine::Ref<EnvironmentManagerMenu> self, std::string itemId) {
    // Counted before any wait, so a task that resumes can tell whether a newer request has begun.
    const int request = ++self->_latestRequest;
    for (const TruckLogoPool& record : self->truckLogoPoolList) record.SetActive(false);
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto truck = backend ? CatalogueItem<M::EconomyTruck>(backend->pfEconomy.truckList, itemId) : nullptr;
    if (!truck) co_return;
    const M::TruckCompanyType maker =
        truck->economyTruckData ? truck->economyTruckData->CompanyType : M::TruckCompanyType::None;
    if (const TruckLogoPool* placed = self->RecordOf(maker)) {
        self->MakeCurrent(*placed);
        co_return;
    }

    // The logo asset is loaded by the name of the maker's enum value, so the two must match.
    const std::string key(M::ModelEnum::Name(maker));
    engine::Transform* parent = self->logoParent.get();
    const engine::Vector3 at = parent ? parent->position() : engine::Vector3::zero();
    const engine::Quaternion turn = parent ? parent->rotation() : engine::Quaternion::identity();
    engine::Ref<engine::GameObject> logo;
    if (AssetManager::Instance)
        logo = co_await AssetManager::Instance->InstantiateAsync(key, at, turn, parent);
    else
        logo = co_await engine::Streaming::Instantiate(key, at, turn, parent ? &parent->gameObject() : nullptr);
    if (!logo) co_return;
    // The component can be destroyed while the logo streams in. No list would hold the logo then,
    // so it is given back here.
    if (!self) {
        LetGo(logo.get());
        co_return;
    }

    // An overlapping request may have placed this maker's logo while this one streamed in.
    TruckLogoPool record{maker, &logo->transform()};
    if (const TruckLogoPool* placed = self->RecordOf(maker)) {
        LetGo(logo.get());
        record = *placed;
    } else {
        self->truckLogoPoolList.push_back(record);
    }
    // If request 1 is still streaming when request 2 starts, 1 resumes, finds the counter at 2 and
    // does not take the stage. The logo is left visible only if it is already the current one.
    if (request != self->_latestRequest) {
        // A later request holds the stage; this logo waits hidden for its maker's next turn.
        if (record.LogoTransform && record.LogoTransform.get() != self->currentTruckLogoPool.LogoTransform.get())
            record.SetActive(false);
        co_return;
    }
    self->MakeCurrent(record);
}

}  // namespace Jov
