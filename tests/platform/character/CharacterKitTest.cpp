/*
 * Checks the character kit's components together with the hooks through which a game supplies
 * inventories, managers, cameras and button handling. Most tests install a hook that writes to a
 * log, build a small scene, run frames or physics steps and compare the whole log, so both the
 * order and the number of calls count. Hooks are set before the components that ask for them come
 * to life. The item tests share a maker of characters whose list starts with a stale entry, which
 * shows whether a rebuild took place.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Camera.h"
#include "platform/character/AimCanvas.h"
#include "platform/character/BodySnappingControl.h"
#include "platform/character/CharacterKitHooks.h"
#include "platform/character/GenericAction.h"
#include "platform/character/ItemAddError.h"
#include "platform/character/ItemEquippedCheck.h"
#include "platform/character/ItemManager.h"
#include "platform/character/LadderAction.h"
#include "platform/character/ShooterController.h"
#include "platform/character/SnapToBone.h"
#include "support/PhysicsFixture.h"

namespace {

using platform::character::CharacterKitHooks;
using platform::character::Inventory;
using platform::character::ItemManager;
using platform::character::ItemReference;

// Notes what the manager's item list holds when the frame's after-frame calls run, before the end of the frame.
class AfterFrameProbe : public engine::Component {
public:
    // The manager has to be set before the first frame, as it is read here unchecked.
    void OnAfterFrame() override { sizes.push_back(manager->itemList.size()); }
    ItemManager* manager = nullptr;
    std::vector<std::size_t> sizes;
};

class CharacterKitTest : public physics_test::PhysicsFixture {
protected:
    CharacterKitHooks& hooks() { return CharacterKitHooks::Current(); }
    // A character whose item manager has no inventory of its own and a stale entry in its item list.
    ItemManager* Character(std::vector<ItemReference> startItems) {
        // The fixture owns the asset and the manager gets a plain pointer to it. Each asset sits
        // behind its own unique_ptr, so growing the vector does not move those already handed out.
        assets.push_back(std::make_unique<platform::character::ItemListAsset>("Start", std::move(startItems)));
        auto* manager = NewObject("Character")->Add<ItemManager>();
        manager->itemListAsset = assets.back().get();
        // A rebuild drops this entry; a refused one leaves it, so a size of 1 tells that nothing
        // was touched.
        manager->itemList = {{99}};
        return manager;
    }
    std::vector<std::unique_ptr<platform::character::ItemListAsset>> assets;
    // What hooks and listeners report, in the order they ran.
    std::vector<std::string> calls;
};

TEST_F(CharacterKitTest, SetUpTakesTheHookInventoryThenRebuildsTheListAtTheEndOfTheFrameWhenAllowed) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "rebuild allowed" : "rebuild refused");
        // Each pass starts in a new runtime with an empty log, so the second cannot see the first
        // one's manager or calls.
        RestartRuntime();
        calls.clear();
        auto* shared = NewObject("UI")->Add<Inventory>();
        hooks().resolveInventory = [&](ItemManager&) {
            calls.push_back("inventory");
            return shared;
        };
        hooks().allowItemListRebuild = [&](ItemManager&) {
            calls.push_back("rebuild?");
            return allowed;
        };
        ItemManager* manager = Character({{10, 1}, {11, 2}, {12, 1, true}});
        auto* probe = manager->gameObject().Add<AfterFrameProbe>();
        probe->manager = manager;
        // Armed before the frame, so it hits the first start item, 10, and leaves 11 and 12 to be
        // added.
        ItemManager::Test::FailNextAdd();

        // One frame covers it all: the set-up asks both hooks, the probe runs, then the end of the
        // frame rebuilds the list.
        Step();
        EXPECT_EQ(calls, (std::vector<std::string>{"inventory", "rebuild?"}));
        // Checked in both passes: refusing the rebuild does not stop the manager from taking the
        // inventory.
        EXPECT_EQ(manager->inventory.get(), shared);
        EXPECT_EQ(probe->sizes, std::vector<std::size_t>{1}) << "the list is untouched until the frame ends";
        if (allowed) {
            // The first start item fails; the kit logs it and adds the rest.
            EXPECT_EQ(log().Count("start item not added", engine::LogType::Error), 1);
            const auto& added = ItemManager::Test::ItemsAdded(*manager);
            // Stops the test here on a wrong size, since the lines below index into the list.
            ASSERT_EQ(added.size(), 2u);
            EXPECT_EQ(added[0].itemId, 11);
            EXPECT_EQ(added[1].itemId, 12);
            EXPECT_EQ(manager->itemList.size(), 2u);
            EXPECT_EQ(shared->Amount(11), 2);
            // Item 12 is the start item with the third value set, and it ends up equipped.
            EXPECT_EQ(manager->equippedItemId(), 12);
            EXPECT_EQ(manager->itemAtEquipPoint(), 12) << "the default equip-point listeners came first";
        } else {
            EXPECT_EQ(manager->itemList.size(), 1u);
            EXPECT_TRUE(ItemManager::Test::ItemsAdded(*manager).empty());
        }
    }
}

TEST_F(CharacterKitTest, WithoutAHookTheManagerFindsAnInventoryBelowItAndRerunsTheSetUpOnRequest) {
    ItemManager* manager = Character({{10, 1}});
    auto* own = engine::GameObject::Create("Bag", &manager->gameObject())->Add<Inventory>();
    Step();
    EXPECT_EQ(manager->inventory.get(), own);
    EXPECT_EQ(own->Amount(10), 1);

    // Gives the list a second entry, so the later size of 1 proves it was rebuilt and not just
    // left alone.
    manager->itemList.push_back({50});
    manager->StartInventorySetup();
    Step();
    EXPECT_EQ(manager->itemList.size(), 1u);
    // The rerun clears the manager's list but not the inventory, so the start item is added on
    // top: 1 + 1 = 2.
    EXPECT_EQ(own->Amount(10), 2);
}

TEST_F(CharacterKitTest, AFailedAddThrowsAndAddsNothing) {
    ItemManager* manager = Character({});
    Step();
    EXPECT_THROW(manager->AddItemReference({16, 1, true, true, 0, 0, 2, true}),
                 platform::character::ItemAddError) << "no inventory";

    manager->inventory = manager->gameObject().Add<Inventory>();
    // Now that an inventory is there, the failure can only come from the armed add. Neither the
    // inventory nor the equipped item may show a trace of it.
    ItemManager::Test::FailNextAdd();
    EXPECT_THROW(manager->AddItemReference({16, 1, true, true, 0, 0, 2, true}), platform::character::ItemAddError);
    EXPECT_FALSE(manager->inventory->Holds(16));
    EXPECT_FALSE(manager->HasEquippedItem());

    manager->AddItemReference({16, 1, true, true, 0, 0, 2, true});
    EXPECT_EQ(manager->equippedItemId(), 16) << "only the next add fails";
    // Three tries, one entry: the two that threw were not recorded.
    EXPECT_EQ(ItemManager::Test::ItemsAdded(*manager).size(), 1u);
}

TEST_F(CharacterKitTest, ItemEquippedCheckFollowsTheHookManagerOnly) {
    ItemManager* manager = Character({});
    manager->inventory = manager->gameObject().Add<Inventory>();
    manager->inventory->Add(11, 1);
    // Set before the checks are made, because a check without a manager takes this one as soon as
    // it is added. No frame runs in this test.
    hooks().defaultItemManager = [&](platform::character::ItemEquippedCheck&) { return manager; };

    auto* following = NewObject("Crosshair")->Add<platform::character::ItemEquippedCheck>();
    engine::GameObject* assignedObject = NewObject("Assigned");
    // Held inactive while the manager is assigned, so that the check already has it when it first
    // becomes active. Assigned later, it would have gone to the hook like the other one.
    assignedObject->SetActive(false);
    auto* assigned = assignedObject->Add<platform::character::ItemEquippedCheck>();
    assigned->itemManager = manager;
    assignedObject->SetActive(true);

    EXPECT_EQ(following->itemManager.get(), manager);
    // The check is up to date when Equip returns, without waiting for a frame.
    manager->Equip(11);
    EXPECT_TRUE(following->itemEquipped());
    EXPECT_FALSE(assigned->itemEquipped()) << "a check given its manager subscribes to nothing";
    manager->Unequip();
    EXPECT_FALSE(following->itemEquipped());
}

TEST_F(CharacterKitTest, WalkingThroughALadderTriggerShowsThenHidesTheActionButtonOnce) {
    hooks().setActionButton = [&](bool shown) { calls.push_back(shown ? "button shown" : "button hidden"); };
    engine::GameObject* character = NewObject("Character");
    character->transform().setPosition({-1, 0, 0});
    character->Add<platform::character::LadderAction>();
    auto* body = character->Add<engine::Rigidbody>();
    // Without gravity the body keeps to a straight line along x and cannot drop below the ladder.
    body->useGravity = false;
    body->setVelocity({10, 0, 0});
    Box("capsule", {-1, 0, 0}, {1, 1, 1}, character);
    engine::BoxCollider* ladderBox = Box("ladder", {2.1f, 0, 0}, {0.2f, 1, 1});
    // As a trigger it reports the overlap and lets the body through; a solid box would stand in
    // its way.
    ladderBox->trigger = true;
    auto* ladder = ladderBox->gameObject().Add<platform::character::LadderTrigger>();
    ladder->onEnter.AddListener([&] { calls.push_back("ladder enter"); });
    ladder->onExit.AddListener([&] { calls.push_back("ladder exit"); });

    // 60 steps of 1/50 s at 10 m/s are about 12 m, which takes the character from x = -1 well past
    // the ladder at 2.1. The ladder's own event comes before the button call on both sides.
    Steps(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"ladder enter", "button shown", "ladder exit", "button hidden"}));
}

TEST_F(CharacterKitTest, GenericActionPicksOneTriggerActionAtATime) {
    hooks().setActionButton = [&](bool shown) { calls.push_back(shown ? "shown" : "hidden"); };
    auto* generic = NewObject("Character")->Add<platform::character::GenericAction>();
    generic->onPlayerEnter.AddListener([&] { calls.push_back("player enter"); });
    generic->onPlayerExit.AddListener([&] { calls.push_back("player exit"); });
    auto action = [&](const std::string& name) {
        auto* made = NewObject(name)->Add<platform::character::TriggerAction>();
        // The name is copied into the listener, which outlives the call that passed it in.
        made->onEnter.AddListener([this, name] { calls.push_back(name + " enter"); });
        made->onExit.AddListener([this, name] { calls.push_back(name + " exit"); });
        return made;
    };
    auto* door = action("door");
    auto* fence = action("fence");
    using Test = platform::character::GenericAction::Test;

    // The first Enter gives three calls and the repeat none. Entering the fence first closes the
    // door with its three exit calls, then opens the fence. Leaving the door is then ignored, and
    // leaving the fence closes it: 3 + 6 + 3 = 12 calls.
    Test::Enter(*generic, *door);
    Test::Enter(*generic, *door);  // already picked
    Test::Enter(*generic, *fence);
    Test::Leave(*generic, *door);  // not the picked one any more
    Test::Leave(*generic, *fence);
    EXPECT_EQ(calls, (std::vector<std::string>{"player enter", "door enter", "shown", "door exit", "player exit",
                                               "hidden", "player enter", "fence enter", "shown", "fence exit",
                                               "player exit", "hidden"}));
    EXPECT_EQ(generic->currentAction(), nullptr);
}

TEST_F(CharacterKitTest, AttachmentsAndTheAimCanvasSettleWhenFirstActive) {
    std::vector<bool> told;
    hooks().snapToBoneEnabled = [&](platform::character::SnapToBone&, bool enabled) { told.push_back(enabled); };
    engine::GameObject* body = NewObject("Body");
    auto* snapping = body->Add<platform::character::BodySnappingControl>();
    // The inner call runs first, giving Body, then Hips, then RightHand. The bone path below
    // starts under the body, so it does not name it.
    engine::GameObject* hand = engine::GameObject::Create("RightHand", engine::GameObject::Create("Hips", body));
    auto* holster = NewObject("Holster")->Add<platform::character::SnapToBone>();
    holster->bodySnappingControl = snapping;
    holster->bonePath = "Hips/RightHand";

    engine::GameObject* aimCamera = NewObject("CharacterCamera");
    auto* aim = aimCamera->Add<engine::Camera>();
    auto* canvas = NewObject("AimCanvas")->Add<platform::character::AimCanvas>();
    // Never assigned to the canvas, which has to find it among its own children.
    auto* scope = engine::GameObject::Create("Scope", &canvas->gameObject())->Add<engine::Camera>();
    hooks().mainCamera = [&](platform::character::AimCanvas&) { return aim; };

    Step();
    // The holster began without a parent and now hangs from the bone that its path names.
    EXPECT_EQ(holster->gameObject().parent(), hand);
    EXPECT_EQ(canvas->scopeCamera.get(), scope);
    EXPECT_EQ(canvas->mainCamera(), aim);
    // The hook hears of this at once, with no frame in between. The exact list also shows that
    // enabling was told just once.
    holster->setEnabled(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(CharacterKitTest, TheControllerMovesByInputOnly) {
    auto* controller = NewObject("Character")->Add<platform::character::ShooterController>();
    // Called a single time, yet the character walks for the whole second: the input holds until it
    // is changed. Its second component drives z, here at 2 m/s with the default settings.
    controller->Move({0, 1});
    Steps(50);  // 1 s
    EXPECT_NEAR(controller->transform().position().z, 2.0f, 1e-3f);
    EXPECT_NEAR(controller->transform().position().x, 0.0f, 1e-6f);
}

}  // namespace
