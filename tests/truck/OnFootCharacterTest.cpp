// The player's walker getting out of a spawned truck and back in, offline: where it stands, what the kit is
// handed, and that one sequence runs at a time; and the seated driver's hands on the wheel.
#include <gtest/gtest.h>

#include <vector>

#include "backend/PlayFabManager.h"
#include <utility>

#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/Spawn.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/IKControl.h"
#include "models/inventory/InventoryWeapon.h"
#include "models/profile/ProfileGame.h"
#include "platform/character/Inventory.h"
#include "platform/character/ItemManager.h"
#include "platform/character/LadderAction.h"
#include "platform/character/LadderTrigger.h"
#include "truck/SpotLights.h"
#include "support/TruckFixture.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CharacterPool.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::Vector3;
using Status = Jov::CharacterItem::Controller::Status;
using platform::character::ItemManager;

// Each test starts with the driver already seated, because the constructor ends in Board(). The
// truck is wired and announced before the walker is, and both spawn events come before the first
// boarding. Keep that order when adding parts: a part added after its event is absent while the
// listeners of that event run.
class OnFootCharacterTest : public truck_test::TruckFixture {
protected:
    OnFootCharacterTest() {
        GameObject* root = NewObject("Managers");
        root->Add<Jov::UIManagerGamePlay>();
        backend = root->Add<Jov::PlayFabManager>();
        backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
        // Four owned weapons stand behind the four item ids that the tests expect in the kit. A
        // weapon added here means another look at those lists.
        for (const char* weapon : {"RPG", "AssaultRifle", "Shotgun", "Knife"}) {
            auto owned = std::make_shared<M::InventoryWeapon>();
            owned->ItemId = weapon;
            backend->pfInventory.weaponList.push_back(owned);
        }
        characters = root->Add<Jov::CharacterManager>();
        spawner = root->Add<Jov::SpawnManager>();
        car = MakeTruck("truck");
        // The spawner holds a truck record as soon as it is added, so the record is only filled in
        // here. Both fields are set before GameTruckSpawned hands the record to its listeners.
        spawner->currentTruckPool->RCC = car;
        spawner->currentTruckPool->TruckProperties = &PropertiesOf(*car);
        GameObject* enter = GameObject::Create("EnterPoint", &car->gameObject());
        // The quarter turn gives the door a heading other than zero, so a walker left at its
        // default heading would fail the angle check. It also puts the door's forward along the x
        // axis, so the five units behind the door change x and leave z at 2.5.
        enter->transform().setPosition({-2, 0, 2.5f});
        enter->transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
        PropertiesOf(*car).enterPoint = &enter->transform();
        PropertiesOf(*car).driverTransform = &GameObject::Create("DriverPoint", &car->gameObject())->transform();
        Jov::Events::Spawn::GameTruckSpawned.Call(*spawner->currentTruckPool);

        GameObject* walker = NewObject("Walker");
        // The walker is switched off before its parts are added and wired. Getting out is what
        // turns it on later.
        walker->SetActive(false);
        item = walker->Add<Jov::CharacterItem>();
        walker->Add<engine::Rigidbody>();
        walker->Add<engine::CapsuleCollider>();
        kit = walker->Add<ItemManager>();
        kit->inventory = walker->Add<platform::character::Inventory>();
        item->character = walker->Add<Jov::CharacterItem::Controller>();
        item->characterCamera = GameObject::Create("CharacterCamera", walker);
        item->sittingCharacter = GameObject::Create("Seated", walker);
        // Unlike the truck's record, the character's is made here, and it has to exist before the
        // next line dereferences it.
        spawner->currentCharacterPool = std::make_shared<Jov::CharacterPool>("character_male_000", item);
        Jov::Events::Spawn::GameCharacterSpawnedDesperaced.Call(*spawner->currentCharacterPool);
        Board();
    }

    // Raises the event and steps frames until the manager reports no running sequence, so checks
    // after the call see the settled state. ASSERT_TRUE needs a void function and on failure
    // leaves only this helper; the calling test carries on.
    void Board() {
        Jov::Events::GamePlay::EnteredTruck.Call();
        ASSERT_TRUE(StepUntil([this] { return !characters->InSequence(); }));
    }
    // The counterpart of Board(), with the same wait. A test that wants to act in the middle of a
    // sequence has to raise the event itself, as OneSequenceRunsAtATime does.
    void GetOut() {
        Jov::Events::GamePlay::ExitedTruck.Call();
        ASSERT_TRUE(StepUntil([this] { return !characters->InSequence(); }));
    }
    // Lists the ids in the order the kit recorded them and drops no duplicates. A weapon handed
    // twice therefore lengthens the list, which is what the check after a second exit relies on.
    std::vector<int> KitIds() const {
        std::vector<int> ids;
        for (const auto& added : ItemManager::Test::ItemsAdded(*kit)) ids.push_back(added.itemId);
        return ids;
    }

    // These pointers own nothing; they are shortcuts to components that the constructor puts on
    // engine objects.
    Jov::PlayFabManager* backend = nullptr;
    Jov::CharacterManager* characters = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::VehicleController* car = nullptr;
    Jov::CharacterItem* item = nullptr;
    ItemManager* kit = nullptr;
};

// Needs no action of its own, since the constructor has already boarded.
TEST_F(OnFootCharacterTest, BoardingSeatsTheDriverAndHidesTheWalker) {
    EXPECT_TRUE(characters->enteredTruck);
    EXPECT_EQ(item->character->CurrentStatus, Status::EnteredTruck);
    EXPECT_FALSE(item->gameObject().activeSelf());
    // The seated figure was created as a child of the walker. Hanging it on the driver point is
    // what lets it stay visible while the walker's own object is switched off.
    EXPECT_EQ(item->sittingCharacter->transform().parent(), PropertiesOf(*car).driverTransform.get());
    EXPECT_TRUE(item->sittingCharacter->activeSelf());
}

TEST_F(OnFootCharacterTest, GettingOutStandsBehindTheDoorFacingItsWayWithTheWeaponsHandedOnce) {
    GetOut();
    const engine::Transform& door = *PropertiesOf(*car).enterPoint;
    // Worked out from the door as it stands after the exit, not from fixed numbers, so the check
    // still holds if the truck has settled a little by then.
    const Vector3 expected = door.position() - door.forward() * 5 + door.up() * 0.7f;
    // Put 0.7 above it, the walker is free to settle: only its place on the ground is fixed.
    const Vector3 at = item->transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.z, expected.z, 1e-3f);
    // Compares the heading alone, about the vertical axis; tilt is left unchecked.
    EXPECT_NEAR(item->transform().eulerAngles().y, door.eulerAngles().y, 1e-3f);
    EXPECT_EQ(item->character->CurrentStatus, Status::Walk);
    EXPECT_TRUE(item->gameObject().activeSelf());
    EXPECT_FALSE(item->sittingCharacter->activeSelf());
    EXPECT_EQ(backend->pfProfile.profileGame->ProfileGameCharacterState, M::ProfileGameCharacterState::OnWay);
    // Comparing whole vectors checks the ids, their order and their number at once.
    EXPECT_EQ(KitIds(), (std::vector<int>{16, 11, 12, 0}));

    // A full second round trip. The kit's record keeps growing over the test, so weapons handed
    // again would show as eight entries instead of four.
    Board();
    GetOut();
    EXPECT_EQ(KitIds(), (std::vector<int>{16, 11, 12, 0})) << "a second exit hands nothing again";
}

// The weapons are handed over inside the exit sequence, where the test can't step in between two
// of them. It uses the kit's equip event as its way in.
TEST_F(OnFootCharacterTest, AWeaponTheKitRefusesCostsNoneOfTheOthers) {
    bool failed = false;
    kit->onEquip.AddListener(engine::Delegate<int>([&failed](int) {
        // std::exchange returns the old value, so only the first equip arms the failure. The first
        // id, 16, is already in by then, the next add, 11, is refused, and 12 and 0 still follow.
        if (!std::exchange(failed, true)) ItemManager::Test::FailNextAdd();
    }));
    GetOut();
    EXPECT_EQ(KitIds(), (std::vector<int>{16, 12, 0}));
    // The refusal doesn't hold back the flag: the hand-over counts as done even with one weapon
    // short.
    EXPECT_TRUE(item->isInventoryWeaponsSetted);
}

// Raises the events directly instead of using the helpers, because those wait for the sequence to
// end and would leave nothing to overlap with.
TEST_F(OnFootCharacterTest, OneSequenceRunsAtATime) {
    Jov::Events::GamePlay::ExitedTruck.Call();
    // Three frames put the next two events inside the running exit.
    Step(3);
    Jov::Events::GamePlay::EnteredTruck.Call();  // a floor trigger or a second door during the way out
    // A repeated exit is dropped like the boarding before it; the first exit alone decides the
    // final state.
    Jov::Events::GamePlay::ExitedTruck.Call();
    ASSERT_TRUE(StepUntil([this] { return !characters->InSequence(); }));
    EXPECT_FALSE(characters->enteredTruck);
    EXPECT_TRUE(item->gameObject().activeSelf());
    EXPECT_EQ(item->character->CurrentStatus, Status::Walk);
    // A boarding that had been queued instead of dropped would start now and hide the walker
    // again, so the test waits another 60 frames before the last look.
    Step(60);
    EXPECT_TRUE(item->gameObject().activeSelf()) << "no boarding was left to run";
}

TEST_F(OnFootCharacterTest, ASceneLoadKeepsTheSpawnersTruckRecord) {
    // A second owner of the record. It keeps the object alive through the event, so the comparison
    // can't match a new record that happens to reuse the old address.
    const std::shared_ptr<Jov::TruckPool> record = spawner->currentTruckPool;
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, {});
    EXPECT_EQ(spawner->currentTruckPool, record);
    // The character manager lets go of its own reference on the same event, while the spawner
    // keeps the one it holds.
    EXPECT_FALSE(characters->currentTruckPool);
}

// Calls the trigger handlers directly with hand-made colliders, so no physics contact is needed.
// The walker gets out first, as a walker on foot is the one that meets doors, lights and shops.
TEST_F(OnFootCharacterTest, TheWalkersTriggersAnswerByTheirTags) {
    GetOut();
    Jov::UIManagerGamePlay& ui = *Jov::UIManagerGamePlay::Instance;
    ui.GunShopPanel = NewObject("GunShopPanel");
    ui.GunShopPanel->SetActive(false);
    // Makes a new object for each trigger with the tag as both name and tag, and returns its
    // collider for the handler calls.
    const auto trigger = [this](const char* tag) {
        GameObject* object = NewObject(tag);
        object->setTag(tag);
        object->Add<engine::BoxCollider>()->trigger = true;
        return object->Get<engine::BoxCollider>();
    };
    int boardings = 0;
    Jov::EventHooks hooks;
    // Counts how often the event is raised, not how many sequences run. A second touch that raised
    // an event which the manager then ignored would still make this 2.
    hooks.AddLinked(&item->gameObject(), Jov::Events::GamePlay::EnteredTruck, [&boardings] { ++boardings; });

    engine::BoxCollider* door = trigger("enterCar");
    GameObject* cab = GameObject::Create("Cab", &car->gameObject());
    // Puts the trigger three levels below the truck's object, under Cab and Door, instead of
    // directly on it.
    door->gameObject().SetParent(GameObject::Create("Door", cab));
    item->character->OnTriggerEnter(*door);
    // No frame passes between the two touches, so the second one meets the boarding that the first
    // has just started.
    item->character->OnTriggerEnter(*door);
    EXPECT_EQ(boardings, 1) << "the second door touch starts nothing";
    ASSERT_TRUE(StepUntil([this] { return !characters->InSequence(); }));
    // The door touch seated the driver, so the walker has to get out again before the remaining
    // triggers.
    GetOut();

    // By day a far light stays as it is.
    engine::BoxCollider* far = trigger("lightFar");
    auto* spot = far->gameObject().Add<Jov::SpotLights>();
    spot->groundMesh = NewObject("Ground");
    spot->lightFar = NewObject("Beam");
    spot->lightFar->SetActive(false);
    item->character->OnTriggerEnter(*far);
    // The ground mesh was created active and the beam was switched off by hand, so both checks
    // expect the state from before the touch.
    EXPECT_TRUE(spot->groundMesh->activeSelf());
    EXPECT_FALSE(spot->lightFar->activeSelf());

    engine::BoxCollider* shop = trigger("GunShop");
    item->character->OnTriggerEnter(*shop);
    EXPECT_TRUE(ui.GunShopPanel->activeSelf());
    item->character->OnTriggerExit(*shop);
    EXPECT_FALSE(ui.GunShopPanel->activeSelf());
    // The listener writes to a local counter through a reference, so it is taken off before that
    // counter goes out of scope.
    hooks.RemoveAll();
}

// The climber is an object of its own with nothing but the ladder action, so the button is shown
// and hidden without the walker, its kit or a sequence taking part.
TEST_F(OnFootCharacterTest, ALadderShowsAndHidesTheActionButtonOnceEach) {
    Jov::UIManagerGamePlay& ui = *Jov::UIManagerGamePlay::Instance;
    ui.characterActionButton = NewObject("ActionButton");
    ui.characterActionButton->SetActive(false);
    GameObject* ladder = NewObject("Ladder");
    ladder->Add<engine::BoxCollider>()->trigger = true;
    ladder->Add<platform::character::LadderTrigger>();
    auto* climber = NewObject("Climber")->Add<platform::character::LadderAction>();
    climber->OnTriggerEnter(*ladder->Get<engine::BoxCollider>());
    EXPECT_TRUE(ui.characterActionButton->activeSelf());
    climber->OnTriggerExit(*ladder->Get<engine::BoxCollider>());
    EXPECT_FALSE(ui.characterActionButton->activeSelf());
}

// Hands s/4.5 either side of the wheel along its up axis; an open window holds the left hand still.
class DriverIkTest : public testing_support::EngineTest {};

// Calls the IK pass by hand after each change, so each expected position follows from the wheel's
// place at that moment.
TEST_F(DriverIkTest, HandsHoldTheWheelAndTheOpenWindowFreezesTheLeftHand) {
    GameObject* camera = NewObject("MainCamera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->Add<engine::Camera>();
    camera->transform().setPosition({0, 3, -5});
    GameObject* wheel = NewObject("Wheel");
    // Only y is scaled, which shows that the spread is taken from the up axis. With s = 2 the
    // offset is 2 / 4.5, about 0.444, so the right hand belongs near y 2.444 and the left near
    // 1.556.
    wheel->transform().setLocalScale({1, 2, 1});
    wheel->transform().setPosition({1, 2, 3});
    GameObject* driver = NewObject("Driver");
    auto* animator = driver->Add<engine::Animator>();
    auto* ik = driver->Add<Jov::IKControl>();
    ik->ikActive = true;
    ik->steeringWheel = &wheel->transform();
    ik->lWindow = &NewObject("Window")->transform();
    Step();
    EXPECT_FLOAT_EQ(driver->transform().localPosition().y, Jov::IKControl::kSeatHeight);

    using engine::IkGoal;
    ik->OnIkPass(0);
    const float s = 2;
    EXPECT_LT(Vector3::Distance(animator->IkPosition(IkGoal::RightHand), Vector3{1, 2 + s / 4.5f, 3}), 1e-4f);
    EXPECT_LT(Vector3::Distance(animator->IkPosition(IkGoal::LeftHand), Vector3{1, 2 - s / 4.5f, 3}), 1e-4f);
    EXPECT_EQ(animator->lookAtWeight(), 1);

    Jov::Events::UIGamePlay::LWindowOpened.Call(true);
    // The wheel moves after the window has opened. The left hand must keep the spot from the
    // earlier pass, at x = 1, while the right follows to x = 5.
    wheel->transform().setPosition({5, 2, 3});
    ik->OnIkPass(0);
    EXPECT_LT(Vector3::Distance(animator->IkPosition(IkGoal::LeftHand), Vector3{1, 2 - s / 4.5f, 3}), 1e-4f);
    EXPECT_LT(Vector3::Distance(animator->IkPosition(IkGoal::RightHand), Vector3{5, 2 + s / 4.5f, 3}), 1e-4f);

    Jov::Events::UIGamePlay::LWindowOpened.Call(false);
    // With the window closed again, one pass is enough to bring the left hand back to the moved
    // wheel.
    ik->OnIkPass(0);
    EXPECT_LT(Vector3::Distance(animator->IkPosition(IkGoal::LeftHand), Vector3{5, 2 - s / 4.5f, 3}), 1e-4f);

    ik->steeringWheel.reset();
    // The earlier passes left the weight at 1. Setting it to 0 means the value checked below can
    // only come from the pass without a wheel.
    animator->SetLookAtWeight(0);
    ik->OnIkPass(0);
    EXPECT_EQ(animator->lookAtWeight(), 1) << "without a wheel the head still looks at the camera";
}

}  // namespace
