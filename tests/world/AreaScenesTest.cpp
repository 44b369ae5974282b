/*
 * Loads the game scene and checks what its area triggers load, unload, show and hide. Triggers are
 * run either by calling OpenMap or OpenMapSprintRace directly, or by moving the truck's collider
 * into them and out again. Results are read from the list of loaded scenes, the active flags of
 * the city's objects and the count of asset sweeps. Scene changes need a few steps to finish, so
 * the checks on them follow Step(3) or a longer wait. Whether the character is active and which
 * race event the UI manager holds decide what a trigger does, so tests set both before entering.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/events/groups/GamePlay.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/UnusedAssets.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/EventProperties.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/EnvironmentObjects.h"
#include "truck/CarCollision.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "engine/rendering/Camera.h"
#include "world/CityInsideSceneLoader.h"
#include "world/DistanceDisableObject.h"
#include "world/EnableDisableTunnel.h"
#include "world/GridLoadCollider.h"
#include "world/MapOpenKeeper.h"
#include "world/WorldFixture.h"

namespace {

using Jov::JovSceneType;
using world_testing::WorldTest;

// The game scene of content/ with its city, connectors and area triggers, and the player's character.
class AreaScenesTest : public WorldTest {
protected:
    AreaScenesTest() {
        // Created under the loader's object before the top-level load, because the tests go on
        // using the character after it.
        engine::GameObject* walker = engine::GameObject::Create("Character", &loader->gameObject());
        characters->currentCharacter = walker->Add<Jov::CharacterItem>();
        walker->SetActive(false);  // driving
        LoadTopLevel(JovSceneType::GameScene);
        // Read only after the load, so that it is the manager that came with the game scene.
        environment = Jov::EnvironmentManagerGame::Instance.get();
    }

    // Returns the first trigger with that function. If there is none it records a failure and
    // returns null, and callers use the result unchecked, so pass only functions the scene has.
    Jov::MapOpenKeeper* Keeper(const std::string& functionType) {
        for (auto* keeper : engine::World::FindAll<Jov::MapOpenKeeper>(true))
            if (keeper->functionType == functionType) return keeper;
        ADD_FAILURE() << "no trigger " << functionType;
        return nullptr;
    }
    // Counts matches instead of answering yes or no, so a scene loaded twice gives 2 and fails a
    // check for 1.
    static int Loaded(const std::string& name) {
        int n = 0;
        for (engine::Scene* scene : engine::Scenes::Loaded()) n += scene->name() == name;
        return n;
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }
    // Puts the connectors back before an entry, so that hiding them is seen as the work of that
    // entry and not of an earlier one.
    void OpenConnectors() {
        for (auto* connector : {&environment->cityPortConnector, &environment->cityAirportConnector,
                                &environment->cityOffroadConnector})
            (*connector)->SetActive(true);
    }

    Jov::EnvironmentManagerGame* environment = nullptr;
};

TEST_F(AreaScenesTest, EachEntryRunsItsRowAndTheRowsThatDoNotApplyDoNothing) {
    // EnablePort, twice: loaded once, the connectors hidden at each entry, assets freed 2 s after each.
    for (int entry = 1; entry <= 2; ++entry) {
        OpenConnectors();
        const int sweeps = engine::UnusedAssets::FreeCount();
        Keeper("EnablePort")->OpenMap();
        EXPECT_FALSE(Shown(environment->cityAirportConnector)) << entry;
        EXPECT_FALSE(Shown(environment->cityOffroadConnector)) << entry;
        EXPECT_TRUE(Shown(environment->cityPortConnector)) << entry;
        // The sweep is due at 2 s: at 1.9 s the count must be unchanged, and at 2.1 s it must have
        // risen by exactly one.
        StepSeconds(1.9);
        EXPECT_EQ(engine::UnusedAssets::FreeCount(), sweeps) << entry;
        StepSeconds(0.2);
        EXPECT_EQ(engine::UnusedAssets::FreeCount(), sweeps + 1) << entry;
        EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kPortScene), 1) << entry;
    }
    EXPECT_TRUE(Jov::UIManagerGamePlay::Instance->mapLoadingParent->activeSelf()) << "shown for the first load";

    // sprintRace puts a sprint race into the UI manager for the row; opponent enters through
    // OpenMapSprintRace instead of OpenMap.
    struct Case {
        const char* name;
        const char* functionType;
        bool sprintRace;
        bool opponent;
    };
    // The port is still loaded from the entries above, so a DisablePort that wrongly ran would
    // bring its count to 0. The character is inactive, which is why EnableClub1 must do nothing.
    const Case cases[] = {
        {"EnableClub1 while the player drives", "EnableClub1", false, false},
        {"DisablePort during a sprint race", "DisablePort", true, false},
        {"DisablePort by a race opponent", "DisablePort", false, true},
        {"EnableClub2 by a race opponent", "EnableClub2", false, true},
        {"an unknown function", "OpenEverything", false, false},
    };
    auto* race = NewObject("Race")->Add<Jov::EventProperties>();
    race->eventType = Jov::EventProperties::kSprintRace;
    // The scene has no trigger with an unknown function, and Keeper would report a failure for
    // one, so this row gets its own.
    Jov::MapOpenKeeper* odd = NewObject("OddTrigger")->Add<Jov::MapOpenKeeper>();
    for (const Case& c : cases) {
        OpenConnectors();
        Jov::UIManagerGamePlay::Instance->eventProperties = c.sprintRace ? race : nullptr;
        const int sweeps = engine::UnusedAssets::FreeCount();
        Jov::MapOpenKeeper* keeper = std::string(c.functionType) == "OpenEverything" ? odd : Keeper(c.functionType);
        // Changes only the odd trigger; the others were found by this very value.
        keeper->functionType = c.functionType;
        if (c.opponent)
            keeper->OpenMapSprintRace();
        else
            keeper->OpenMap();
        // Longer than the 2 s delay of the sweep, so a sweep that was started by mistake would
        // have been counted by now.
        StepSeconds(2.5);
        EXPECT_EQ(engine::UnusedAssets::FreeCount(), sweeps) << c.name;
        EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kPortScene), 1) << c.name;
        EXPECT_EQ(Loaded(Jov::JovSceneManager::kClub1Scene) + Loaded(Jov::JovSceneManager::kClub2Scene), 0) << c.name;
        EXPECT_TRUE(Shown(environment->cityPortConnector) && Shown(environment->cityAirportConnector)) << c.name;
    }

    // A race opponent still adds content, and the same rows leave the port while no race runs.
    Jov::UIManagerGamePlay::Instance->eventProperties = nullptr;
    Keeper("EnableAirport")->OpenMapSprintRace();
    Keeper("DisablePort")->OpenMap();
    // One load and one unload are both under way, and these steps give them time to finish.
    Step(3);
    EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kAirportScene), 1);
    EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kPortScene), 0);
}

// The truck, with its contact hub, driven through each area trigger of the game scene and the tunnel's two,
// one after the other: each row does what its function says and no more.
TEST_F(AreaScenesTest, EachAreaTriggerAnswersTheTruckDrivingThroughIt) {
    // Keeps physics from moving the truck, so it is only where the test puts it.
    engine::Physics::Test::SetIntegration(false);
    engine::GameObject& truck = gameplay->currentTruck->RCC->gameObject();
    truck.Add<engine::BoxCollider>()->size = {2, 2, 2};
    truck.Add<Jov::CarCollision>();
    // The parking place between visits. The truck has to leave a trigger before it can enter the
    // next one afresh.
    const engine::Vector3 away{5000, 0, 5000};
    truck.transform().setPosition(away);
    Step();
    // Goes in and comes out, with 0.05 s of stepping each time so that the contact is noticed. The
    // truck is always left at the parking place.
    const auto driveThrough = [&](engine::Vector3 at) {
        truck.transform().setPosition(at);
        StepSeconds(0.05);
        truck.transform().setPosition(away);
        StepSeconds(0.05);
    };
    const auto through = [&](const char* functionType) { driveThrough(Keeper(functionType)->transform().position()); };
    // The city's EnvironmentObjects sits on the parent of cityParent. A missing parent gives null
    // here and stops the test at the assertion, before anything reads it.
    engine::GameObject* cityHolder = environment->cityParent->parent();
    auto* cityObjects = cityHolder ? cityHolder->Get<Jov::EnvironmentObjects>() : nullptr;
    ASSERT_NE(cityObjects, nullptr);
    const auto connectorsShown = [&] {
        return Shown(environment->cityPortConnector) && Shown(environment->cityAirportConnector) &&
               Shown(environment->cityOffroadConnector);
    };

    through("DisableCity");
    EXPECT_FALSE(Shown(environment->cityParent)) << "DisableCity";
    EXPECT_FALSE(Shown(environment->cityDetailsParent)) << "DisableCity";
    // The component is switched off while the object that holds it is not checked, so this reads
    // enabled() and not an active flag.
    EXPECT_FALSE(cityObjects->enabled()) << "DisableCity";

    through("EnableCity");
    EXPECT_TRUE(Shown(environment->cityParent)) << "EnableCity";
    EXPECT_TRUE(Shown(environment->cityDetailsParent)) << "EnableCity";
    EXPECT_TRUE(cityObjects->enabled()) << "EnableCity";

    auto* race = NewObject("Race")->Add<Jov::EventProperties>();
    race->eventType = Jov::EventProperties::kSprintRace;
    Jov::UIManagerGamePlay::Instance->eventProperties = race;
    through("DisableCity");
    EXPECT_TRUE(Shown(environment->cityParent)) << "DisableCity during a sprint race leaves the city";
    // Must be cleared before the drives below, which expect their rows to run as they do outside a
    // race.
    Jov::UIManagerGamePlay::Instance->eventProperties = nullptr;

    through("EnableOffroad");
    Step(3);
    EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kOffroadScene), 1) << "EnableOffroad";
    EXPECT_FALSE(Shown(environment->cityPortConnector)) << "EnableOffroad";
    EXPECT_FALSE(Shown(environment->cityAirportConnector)) << "EnableOffroad";
    // The connector towards the area being entered stays; only the other two are hidden.
    EXPECT_TRUE(Shown(environment->cityOffroadConnector)) << "EnableOffroad";

    through("DisableOffroad");
    Step(3);
    EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kOffroadScene), 0) << "DisableOffroad";
    EXPECT_TRUE(connectorsShown()) << "DisableOffroad";

    through("EnableAirport");
    Step(3);
    // An assertion, because the check for 0 after DisableAirport would prove nothing if the
    // airport had never loaded.
    ASSERT_EQ(Loaded(Jov::MapOpenKeeper::kAirportScene), 1);
    through("DisableAirport");
    Step(3);
    EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kAirportScene), 0) << "DisableAirport";
    EXPECT_TRUE(connectorsShown()) << "DisableAirport";

    // A club is entered on foot; the way out is driven.
    for (const auto& [enable, disable, scene, exit] :
         {std::tuple{"EnableClub1", "DisableClub1", Jov::JovSceneManager::kClub1Scene, environment->club1ExitPosition},
          std::tuple{"EnableClub2", "DisableClub2", Jov::JovSceneManager::kClub2Scene, environment->club2ExitPosition}}) {
        engine::GameObject& walker = characters->currentCharacter->gameObject();
        // An active character means the player is on foot, which the club needs. It is switched
        // off again before the truck drives through the exit trigger.
        walker.SetActive(true);
        Keeper(enable)->OpenMap();
        Step(3);
        ASSERT_EQ(Loaded(scene), 1) << enable;
        walker.SetActive(false);
        through(disable);
        Step(3);
        EXPECT_EQ(Loaded(scene), 0) << disable;
        EXPECT_TRUE(environment->cityDetailsParent->parent()->activeSelf()) << disable;
        // The exit reference is checked first because the next line dereferences it.
        ASSERT_TRUE(exit);
        EXPECT_EQ(walker.transform().position(), exit->position()) << disable << ": the character waits at the exit";
        EXPECT_TRUE(connectorsShown()) << disable;
    }

    // The tunnel's content shows between its two triggers.
    Jov::EnableDisableTunnel* enableTunnel = nullptr;
    Jov::EnableDisableTunnel* disableTunnel = nullptr;
    // Sorts the triggers by tag: one with the enable tag is the way in, and whatever else is found
    // is taken as the way out.
    for (auto* tunnel : engine::World::FindAll<Jov::EnableDisableTunnel>(true))
        (tunnel->gameObject().CompareTag(Jov::EnableDisableTunnel::kEnableTag) ? enableTunnel : disableTunnel) = tunnel;
    ASSERT_TRUE(enableTunnel && disableTunnel);
    EXPECT_FALSE(enableTunnel->tunnelParent->activeSelf()) << "hidden from the start";
    driveThrough(enableTunnel->transform().position());
    EXPECT_TRUE(enableTunnel->tunnelParent->activeSelf()) << "tunnel entered";
    // The content is read through the entry trigger although the exit trigger was driven, so both
    // must act on the same object.
    driveThrough(disableTunnel->transform().position());
    EXPECT_FALSE(enableTunnel->tunnelParent->activeSelf()) << "tunnel left";
}

// A grid's load collider stays through a top-level load; an object of the scene beside it does not.
TEST_F(AreaScenesTest, AGridLoadColliderOutlivesATopLevelLoad) {
    // A Ref turns false once its object is destroyed, which is what the checks after the load rely
    // on; a raw pointer could not tell.
    engine::Ref<engine::GameObject> kept = NewObject("GridLoadCollider");
    kept->Add<Jov::GridLoadCollider>();
    engine::Ref<engine::GameObject> plain = NewObject("Plain");
    LoadTopLevel(JovSceneType::MenuScene);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain);
}

TEST_F(AreaScenesTest, AClubEnteredOnFootGoesWhenThePlayerGetsBackIntoTheTruck) {
    // Without this the entry would count as driving, and the club would not load.
    characters->currentCharacter->gameObject().SetActive(true);
    Keeper("EnableClub1")->OpenMap();
    Step(3);
    EXPECT_EQ(Loaded(Jov::JovSceneManager::kClub1Scene), 1);
    // The block is the parent of cityDetailsParent. It is hidden while the club is loaded and must
    // return when the club goes.
    engine::GameObject* detailBlock = environment->cityDetailsParent->parent();
    EXPECT_FALSE(detailBlock->activeSelf());
    EXPECT_FALSE(Shown(environment->cityPortConnector));

    const int sweeps = engine::UnusedAssets::FreeCount();
    // No trigger is touched here: the event alone has to remove the club.
    Jov::Events::GamePlay::EnteredTruck.Call();
    Step(3);
    EXPECT_EQ(Loaded(Jov::JovSceneManager::kClub1Scene), 0);
    EXPECT_TRUE(detailBlock->activeSelf());
    StepSeconds(1.1);
    // Asks for at least one more sweep than before the event, not for an exact number.
    EXPECT_GT(engine::UnusedAssets::FreeCount(), sweeps);
}

// Only a loaded interior stops its door: one removed by anything else can be entered again.
TEST_F(AreaScenesTest, ACityInteriorRemovedBySomethingElseCanBeEnteredAgain) {
    Jov::CityInsideSceneLoader* garageDoor = nullptr;
    for (auto* door : engine::World::FindAll<Jov::CityInsideSceneLoader>(true))
        if (door->SceneName == content::kInteriorGarage) garageDoor = door;
    ASSERT_NE(garageDoor, nullptr);
    // The door's handler is called directly with this collider, so no physics contact is needed.
    engine::Collider& player = *NewObject("Player")->Add<engine::BoxCollider>();

    garageDoor->OnTriggerEnter(player);
    // The second entry comes before any step, while the first load is still pending; the count of
    // 1 below shows that it did not start another.
    garageDoor->OnTriggerEnter(player);  // while it comes
    Step(3);
    EXPECT_EQ(Loaded(content::kInteriorGarage), 1);
    EXPECT_EQ(engine::Prefs::GetString(Jov::CityInsideSceneLoader::kLastLocalSceneKey), content::kInteriorGarage);

    (void)engine::Scenes::UnloadAsync(content::kInteriorGarage);
    // The interior was unloaded through the scene list, behind the door's back. A door that only
    // remembered having loaded it would refuse the next entry.
    Step(3);
    garageDoor->OnTriggerEnter(player);
    Step(3);
    EXPECT_EQ(Loaded(content::kInteriorGarage), 1);
}

}  // namespace

namespace {

TEST_F(AreaScenesTest, ADistanceHiddenObjectShowsOnlyNearerThanItsDistance) {
    // The camera is never moved from where it was created, so the holder's z serves as its
    // distance.
    engine::GameObject* cameraObject = NewObject("MainCamera");
    camera->mainCamera = cameraObject->Add<engine::Camera>();
    engine::GameObject* holder = NewObject("Holder");
    auto* nearOnly = holder->Add<Jov::DistanceDisableObject>();
    nearOnly->distance = 100;
    // The hidden object is a child, so the holder and its component stay active and can go on
    // measuring.
    nearOnly->objectToDisable = engine::GameObject::Create("Detail", holder);
    // With a distance of 100, 99 shows the object and 100 already hides it: the limit itself
    // counts as too far.
    for (const auto& [z, shown] : {std::pair{99.f, true}, std::pair{100.f, false}, std::pair{150.f, false}}) {
        holder->transform().setPosition({0, 0, z});
        Step();
        EXPECT_EQ(nearOnly->objectToDisable->activeSelf(), shown) << z;
    }
}

}  // namespace
