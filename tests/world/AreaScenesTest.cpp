#include <gtest/gtest.h>

#include <string>

#include "core/events/groups/GamePlay.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/UnusedAssets.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/EventProperties.h"
#include "presentation/EnvironmentManagerGame.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "engine/rendering/Camera.h"
#include "world/CityInsideSceneLoader.h"
#include "world/DistanceDisableObject.h"
#include "world/MapOpenKeeper.h"
#include "world/WorldFixture.h"

namespace {

using Jov::JovSceneType;
using world_testing::WorldTest;

// The game scene of content/ with its city, connectors and area triggers, and the player's character.
class AreaScenesTest : public WorldTest {
protected:
    AreaScenesTest() {
        engine::GameObject* walker = engine::GameObject::Create("Character", &loader->gameObject());
        characters->currentCharacter = walker->Add<Jov::CharacterItem>();
        walker->SetActive(false);  // driving
        LoadTopLevel(JovSceneType::GameScene);
        environment = Jov::EnvironmentManagerGame::Instance.get();
    }

    Jov::MapOpenKeeper* Keeper(const std::string& functionType) {
        for (auto* keeper : engine::World::FindAll<Jov::MapOpenKeeper>(true))
            if (keeper->functionType == functionType) return keeper;
        ADD_FAILURE() << "no trigger " << functionType;
        return nullptr;
    }
    static int Loaded(const std::string& name) {
        int n = 0;
        for (engine::Scene* scene : engine::Scenes::Loaded()) n += scene->name() == name;
        return n;
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }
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
        StepSeconds(1.9);
        EXPECT_EQ(engine::UnusedAssets::FreeCount(), sweeps) << entry;
        StepSeconds(0.2);
        EXPECT_EQ(engine::UnusedAssets::FreeCount(), sweeps + 1) << entry;
        EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kPortScene), 1) << entry;
    }
    EXPECT_TRUE(Jov::UIManagerGamePlay::Instance->mapLoadingParent->activeSelf()) << "shown for the first load";

    struct Case {
        const char* name;
        const char* functionType;
        bool sprintRace;
        bool opponent;
    };
    const Case cases[] = {
        {"EnableClub1 while the player drives", "EnableClub1", false, false},
        {"DisablePort during a sprint race", "DisablePort", true, false},
        {"DisablePort by a race opponent", "DisablePort", false, true},
        {"EnableClub2 by a race opponent", "EnableClub2", false, true},
        {"an unknown function", "OpenEverything", false, false},
    };
    auto* race = NewObject("Race")->Add<Jov::EventProperties>();
    race->eventType = Jov::EventProperties::kSprintRace;
    Jov::MapOpenKeeper* odd = NewObject("OddTrigger")->Add<Jov::MapOpenKeeper>();
    for (const Case& c : cases) {
        OpenConnectors();
        Jov::UIManagerGamePlay::Instance->eventProperties = c.sprintRace ? race : nullptr;
        const int sweeps = engine::UnusedAssets::FreeCount();
        Jov::MapOpenKeeper* keeper = std::string(c.functionType) == "OpenEverything" ? odd : Keeper(c.functionType);
        keeper->functionType = c.functionType;
        if (c.opponent)
            keeper->OpenMapSprintRace();
        else
            keeper->OpenMap();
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
    Step(3);
    EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kAirportScene), 1);
    EXPECT_EQ(Loaded(Jov::MapOpenKeeper::kPortScene), 0);
}

TEST_F(AreaScenesTest, AClubEnteredOnFootGoesWhenThePlayerGetsBackIntoTheTruck) {
    characters->currentCharacter->gameObject().SetActive(true);
    Keeper("EnableClub1")->OpenMap();
    Step(3);
    EXPECT_EQ(Loaded(Jov::JovSceneManager::kClub1Scene), 1);
    engine::GameObject* detailBlock = environment->cityDetailsParent->parent();
    EXPECT_FALSE(detailBlock->activeSelf());
    EXPECT_FALSE(Shown(environment->cityPortConnector));

    const int sweeps = engine::UnusedAssets::FreeCount();
    Jov::Events::GamePlay::EnteredTruck.Call();
    Step(3);
    EXPECT_EQ(Loaded(Jov::JovSceneManager::kClub1Scene), 0);
    EXPECT_TRUE(detailBlock->activeSelf());
    StepSeconds(1.1);
    EXPECT_GT(engine::UnusedAssets::FreeCount(), sweeps);
}

// Only a loaded interior stops its door: one removed by anything else can be entered again.
TEST_F(AreaScenesTest, ACityInteriorRemovedBySomethingElseCanBeEnteredAgain) {
    Jov::CityInsideSceneLoader* garageDoor = nullptr;
    for (auto* door : engine::World::FindAll<Jov::CityInsideSceneLoader>(true))
        if (door->SceneName == content::kInteriorGarage) garageDoor = door;
    ASSERT_NE(garageDoor, nullptr);
    engine::Collider& player = *NewObject("Player")->Add<engine::BoxCollider>();

    garageDoor->OnTriggerEnter(player);
    garageDoor->OnTriggerEnter(player);  // while it comes
    Step(3);
    EXPECT_EQ(Loaded(content::kInteriorGarage), 1);
    EXPECT_EQ(engine::Prefs::GetString(Jov::CityInsideSceneLoader::kLastLocalSceneKey), content::kInteriorGarage);

    (void)engine::Scenes::UnloadAsync(content::kInteriorGarage);
    Step(3);
    garageDoor->OnTriggerEnter(player);
    Step(3);
    EXPECT_EQ(Loaded(content::kInteriorGarage), 1);
}

}  // namespace

namespace {

TEST_F(AreaScenesTest, ADistanceHiddenObjectShowsOnlyNearerThanItsDistance) {
    engine::GameObject* cameraObject = NewObject("MainCamera");
    camera->mainCamera = cameraObject->Add<engine::Camera>();
    engine::GameObject* holder = NewObject("Holder");
    auto* nearOnly = holder->Add<Jov::DistanceDisableObject>();
    nearOnly->distance = 100;
    nearOnly->objectToDisable = engine::GameObject::Create("Detail", holder);
    for (const auto& [z, shown] : {std::pair{99.f, true}, std::pair{100.f, false}, std::pair{150.f, false}}) {
        holder->transform().setPosition({0, 0, z});
        Step();
        EXPECT_EQ(nearOnly->objectToDisable->activeSelf(), shown) << z;
    }
}

}  // namespace
