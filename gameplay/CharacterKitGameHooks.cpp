/*
 * Fills the kit's hook table with lambdas that look up the game's singletons at the moment the kit
 * asks, so nothing found at install time is held on to. Lookups answer null when a link in the
 * chain is missing. The two enabled hooks tie event bus handlers to the life of a kit component
 * through one shared subscription table: enabling adds a handler, disabling removes it.
 */
#include "gameplay/CharacterKitGameHooks.h"

#include <map>
#include <memory>

#include "core/events/EventHooks.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/rendering/Camera.h"
#include "gameplay/CharacterManager.h"
#include "platform/character/AimCanvas.h"
#include "platform/character/CharacterKitHooks.h"
#include "platform/character/Inventory.h"
#include "platform/character/ItemEquippedCheck.h"
#include "platform/character/ItemManager.h"
#include "platform/character/SnapToBone.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CharacterPool.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace {

namespace kit = platform::character;

// The bus handlers each enabled kit component holds, removed when it is disabled.
class Subscriptions {
public:
    template <class... Args, class F>
    void Add(const engine::Object& owner, Event<Args...>& event, F callable) {
        // The first handler for an owner creates an empty slot here, which the next line fills;
        // later handlers of the same owner join the same EventHooks.
        std::unique_ptr<EventHooks>& hooks = _byOwner[&owner];
        if (!hooks) hooks = std::make_unique<EventHooks>();
        hooks->AddLinked(&owner, event, std::move(callable));
    }
    void Remove(const engine::Object& owner) {
        const auto found = _byOwner.find(&owner);
        // An owner that never subscribed, or was removed before, is simply passed over.
        if (found == _byOwner.end()) return;
        found->second->RemoveAll();
        _byOwner.erase(found);
    }

private:
    // The key is the component's bare address and does not keep it alive, so an entry has to go
    // when its component is disabled.
    std::map<const engine::Object*, std::unique_ptr<EventHooks>> _byOwner;
};

}  // namespace

void CharacterKitGameHooks::Install() {
    kit::CharacterKitHooks& hooks = kit::CharacterKitHooks::Current();
    // Shared because two of the hooks capture it by value: the table lives on with them after
    // Install returns.
    auto subscriptions = std::make_shared<Subscriptions>();

    hooks.resolveInventory = [](kit::ItemManager&) -> kit::Inventory* {
        const UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
        return ui && ui->characterInventory ? ui->characterInventory->Get<kit::Inventory>() : nullptr;
    };
    hooks.allowItemListRebuild = [](kit::ItemManager&) { return static_cast<bool>(UIManagerGamePlay::Instance); };
    hooks.itemManagerEnabled = [subscriptions](kit::ItemManager& manager, bool enabled) {
        if (!enabled) return subscriptions->Remove(manager);
        // The handler holds a Ref instead of the reference passed in, and tests it when the scene
        // load completes, since the manager may be gone by then.
        const engine::Ref<kit::ItemManager> self(&manager);
        subscriptions->Add(manager, Events::JovScene::SceneLoadCompleted, [self] {
            if (self) self->StartInventorySetup();
        });
    };
    hooks.setActionButton = [](bool shown) {
        if (UIManagerGamePlay::Instance) UIManagerGamePlay::Instance->SetActiveCharacterActionButton(shown);
    };
    hooks.defaultItemManager = [](kit::ItemEquippedCheck&) -> kit::ItemManager* {
        const CharacterManager* characters = CharacterManager::Instance.get();
        const CharacterItem* character = characters ? characters->currentCharacter.get() : nullptr;
        return character ? character->gameObject().Get<kit::ItemManager>() : nullptr;
    };
    hooks.mainCamera = [](kit::AimCanvas&) -> engine::Camera* {
        const SpawnManager* spawner = SpawnManager::Instance.get();
        const CharacterPool* pool = spawner ? spawner->currentCharacterPool.get() : nullptr;
        const engine::GameObject* cameraObject = pool && pool->CP ? pool->CP->characterCamera.get() : nullptr;
        // The child count is checked first because the code below takes child 0 without a further
        // test.
        if (!cameraObject || cameraObject->ChildCount() == 0) return nullptr;
        return cameraObject->Child(0)->Get<engine::Camera>();
    };
    hooks.snapToBoneEnabled = [subscriptions](kit::SnapToBone& snap, bool enabled) {
        if (!enabled) return subscriptions->Remove(snap);
        const engine::Ref<kit::SnapToBone> self(&snap);
        subscriptions->Add(snap, Events::Spawn::ShowroomCharacterSpawned, [self] {
            // The control is tested when the event arrives, not when the component is enabled, so
            // one assigned in between keeps the object.
            if (self && !self->bodySnappingControl) engine::World::Destroy(&self->gameObject());
        });
    };
}

}  // namespace Jov
