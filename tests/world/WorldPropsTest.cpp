/*
 * Steps hand-built roadside props through simulated time and checks what they leave behind:
 * labels, poses, logged errors and stored preferences. The tests on the first fixture add just the
 * components they need to bare objects, so the expected numbers are set in the test itself. The
 * last test loads the built game scene instead and lets the truck's collision hub pick up a
 * diamond. In both, fields are filled in first, time is stepped so that components start and move,
 * and then the world is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/GameSceneWorldPart.h"
#include "content/scenes/GameSceneWorldProps.h"
#include "core/events/groups/GamePlay.h"
#include "core/scene/GameManagerForTruck.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Text.h"
#include "gameplay/CheckpointRotator.h"
#include "gameplay/DiamondKeeper.h"
#include "gameplay/DropArea.h"
#include "gameplay/EventIconSpawner.h"
#include "gameplay/EventProperties.h"
#include "gameplay/HammerMover.h"
#include "gameplay/PlatformMover.h"
#include "gameplay/PropertyGate.h"
#include "gameplay/SpeedCameraKeeper.h"
#include "gameplay/TruckSpawnPoint.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "truck/CarCollision.h"
#include "truck/TrailerData.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The label of the icon a spawner on `object` put up.
std::string LabelOf(const GameObject& object) {
    // Looks at the first child only. An object without a child, a child without a keeper and a
    // keeper without a text all give "(no icon)", so a failed spawn shows up as a readable
    // mismatch and not as a crash.
    const auto* icon = object.ChildCount() ? object.Child(0)->Get<Jov::SpeedCameraKeeper>() : nullptr;
    return icon && icon->requiredSpeedText ? icon->requiredSpeedText->text() : "(no icon)";
}

class WorldPropsTest : public testing_support::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so the assets are registered before any test
    // body asks for an icon or the trailer table.
    WorldPropsTest() { content::RegisterWorldPropAssets(); }
};

TEST_F(WorldPropsTest, IconsReadTheJumpsDistanceAndTheCamerasLimitInTheUnitShown) {
    auto* ui = NewObject("GamePlayCanvas")->Add<Jov::UIManagerGamePlay>();
    // The unit name is static and outlives this test, so it is kept here and put back after the
    // loop.
    const std::string unit = Jov::UIManagerGamePlay::currentUnitName;
    struct Case {
        const char* name;
        float multiplier;
        const char* unit;
        const char* label;
    };
    // The limit is stored in km/h and converted for display: 80 km/h is about 49.7 mph, which the
    // label rounds to 50.
    for (const Case c : {Case{"kilometres", 1, "KMH", "80KMH"}, Case{"miles", Jov::UIManagerGamePlay::kMilesPerKilometre, "MPH", "50MPH"}}) {
        SCOPED_TRACE(c.name);
        ui->mileMultiplier = c.multiplier;
        Jov::UIManagerGamePlay::currentUnitName = c.unit;
        GameObject* camera = NewObject("SpeedCamera");
        camera->transform().setPosition({3, 0, 40});
        // The limit and the icon name are both in place before the step that puts up the icon and
        // its label.
        camera->Add<Jov::SpeedCameraKeeper>()->requiredSpeed = 80;
        camera->Add<Jov::EventIconSpawner>()->iconNameToSpawn = Jov::EventIconSpawner::kSpeedCameraIcon;
        Step();
        EXPECT_EQ(LabelOf(*camera), c.label);
        ASSERT_EQ(camera->ChildCount(), 1u);
        // This is the world position, so the icon must stand exactly at its camera with no offset
        // of its own.
        EXPECT_EQ(camera->Child(0)->transform().position(), (Vector3{3, 0, 40}));
        EXPECT_EQ(camera->Child(0)->name(), "SpeedCameraIcon");
    }
    Jov::UIManagerGamePlay::currentUnitName = unit;

    GameObject* ramp = NewObject("JumpXRamp");
    ramp->Add<Jov::EventProperties>()->requiredMeter = 20;
    ramp->Add<Jov::EventIconSpawner>()->iconNameToSpawn = Jov::EventIconSpawner::kJumpXIcon;
    // An icon name that matches no asset must leave the object without a child and log one error,
    // while the ramp started in the same step still gets its label.
    GameObject* nowhere = NewObject("Nowhere");
    nowhere->Add<Jov::EventIconSpawner>()->iconNameToSpawn = "MissingIcon";
    Step();
    EXPECT_EQ(LabelOf(*ramp), "20M");
    EXPECT_EQ(nowhere->ChildCount(), 0u);
    EXPECT_EQ(log().Count("EventIconSpawner: no icon Events/Icons/MissingIcon", engine::LogType::Error), 1);
    // Calls the formatter directly: a multiplier of 1 keeps 1234.5, the half is rounded up rather
    // than to the even 1234, and thousands are set off by a comma.
    EXPECT_EQ(Jov::EventIconSpawner::SpeedCameraLabel(1234.5f, 1, "KMH"), "1,235KMH");
}

TEST_F(WorldPropsTest, TheMoversGoBackAndForthForEverAndStopWithTheirObjects) {
    GameObject* platform = NewObject("Platform");
    platform->transform().setLocalPosition({5, 1, 0});
    auto* mover = platform->Add<Jov::PlatformMover>();
    mover->moveDistance = {0, 0, 12};
    // One way takes 2 × 1.5 = 3 s, so steps of 3 s end by turns at the far point, z = 12, and back
    // at the start, z = 0.
    mover->movingTime = 2;
    GameObject* hammer = NewObject("Hammer");
    hammer->Add<Jov::HammerMover>()->rotateZ = 60;
    // Measures the angle between two rotations instead of comparing Euler angles, which may
    // describe the same pose with different numbers.
    const auto hammerAt = [hammer](float z) {
        return engine::Quaternion::Angle(hammer->transform().localRotation(), engine::Quaternion::Euler(0, 0, z));
    };
    Step();  // both start
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        StepSeconds(3);  // movingTime × 1.5 out, and the hammer's swing
        EXPECT_LT(Vector3::Distance(platform->transform().localPosition(), {5, 1, 12}), 0.1f);
        EXPECT_LT(hammerAt(60), 0.5f);
        StepSeconds(3);
        EXPECT_LT(Vector3::Distance(platform->transform().localPosition(), {5, 1, 0}), 0.1f);
        EXPECT_LT(hammerAt(0), 0.5f);
    }
    // Half of the 3 s way out. The bounds of 1 and 11 only ask that the platform is between its
    // ends, so the test doesn't depend on the exact easing curve.
    StepSeconds(1.5);
    EXPECT_GT(platform->transform().localPosition().z, 1) << "half way out, easing";
    EXPECT_LT(platform->transform().localPosition().z, 11);
    // Each runs one tween, on its own transform, which ends with it.
    EXPECT_EQ(engine::Tween::Kill(&hammer->transform()), 1);
    // The platform goes while its move is under way; stepping on for another 3 s would bring out a
    // tween still working on the destroyed transform.
    engine::World::Destroy(platform);
    StepSeconds(3);
}

TEST_F(WorldPropsTest, ACheckpointSignTakesTheMainCamerasYawAlone) {
    auto* cameras = NewObject("CameraManager")->Add<Jov::CameraManager>();
    auto* main = NewObject("MainCamera")->Add<engine::Camera>();
    cameras->mainCamera = main;
    auto* sign = NewObject("Sign")->Add<Jov::CheckpointRotator>();
    // The pitch of 20 and the roll of 10 are there to be dropped: only the yaw of 135 may reach
    // the sign.
    main->transform().setRotation(engine::Quaternion::Euler(20, 135, 10));
    Step(2);
    EXPECT_LT(engine::Quaternion::Angle(sign->transform().rotation(), engine::Quaternion::Euler(0, 135, 0)), 0.1f);
    // A second turn of the camera shows that the sign keeps following and doesn't just copy the
    // yaw once at its start.
    main->transform().setRotation(engine::Quaternion::Euler(0, 30, 0));
    Step();
    EXPECT_LT(engine::Quaternion::Angle(sign->transform().rotation(), engine::Quaternion::Euler(0, 30, 0)), 0.1f);
}

TEST_F(WorldPropsTest, TheDropAreaSettlesOntoTheGroundTenSecondsAfterItStarts) {
    GameObject* ground = NewObject("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height the area has to
    // settle on.
    ground->transform().setPosition({0, -0.5f, 0});
    ground->Add<engine::BoxCollider>()->size = {100, 1, 100};
    GameObject* area = NewObject("DropArea");
    area->transform().setPosition({10, 3, 10});
    auto* drop = area->Add<Jov::DropArea>();
    GameObject* arrow = GameObject::Create("Arrow", area);
    drop->dropAreaArrow = &arrow->transform();
    GameObject* high = NewObject("HighDropArea");
    // Stands 30 above the ground, out of reach of the search, so it has to keep its place.
    high->transform().setPosition({-10, 30, 0});
    high->Add<Jov::DropArea>();
    EXPECT_EQ(Jov::DropArea::Instance.get(), high->Get<Jov::DropArea>()) << "the latest one made";
    // 9.9 s is just short of the delay and the next 0.2 s carries it to 10.1 s, so the two checks
    // close in on the ten seconds from both sides.
    StepSeconds(9.9);
    EXPECT_EQ(area->transform().position(), (Vector3{10, 3, 10}));
    StepSeconds(0.2);
    EXPECT_LT(Vector3::Distance(area->transform().position(), {10, 0, 10}), 0.01f);
    EXPECT_EQ(high->transform().position(), (Vector3{-10, 30, 0})) << "no ground within 10 units below";
    drop->SetPassiveArrow();
    EXPECT_FALSE(arrow->activeSelf());
    drop->SetActiveArrow();
    EXPECT_TRUE(arrow->activeSelf());
    // Destroying the latest area must leave the shared instance empty; it doesn't fall back to the
    // first area, which is still alive.
    engine::World::Destroy(high);
    Step();
    EXPECT_FALSE(Jov::DropArea::Instance);
}

TEST_F(WorldPropsTest, ATrailerSpawnPointPlacesItsEntryOfTheTrailerTable) {
    auto* holder = NewObject("GameManagerForTruck")->Add<Jov::GameManagerForTruck>();
    holder->m_trailerData = engine::BuiltIn::Load<Jov::TrailerData>(content::kTrailerTable);
    GameObject* point = NewObject("TrailerSpawnPoint");
    point->transform().setPosition({7, 0, 9});
    point->transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
    // Set before the point starts, so it is this entry that gets spawned; the check for "Trailer1"
    // below makes sure that no other entry comes along with it.
    point->Add<Jov::TruckSpawnPoint>()->m_trails = Jov::TruckSpawnPoint::Trails::trails2;
    Step(2);
    const GameObject* trailer = engine::World::FindNamed("Trailer2");
    ASSERT_TRUE(trailer);
    EXPECT_EQ(trailer->transform().position(), (Vector3{7, 0, 9}));
    EXPECT_LT(engine::Quaternion::Angle(trailer->transform().rotation(), engine::Quaternion::Euler(0, 90, 0)), 0.1f);
    EXPECT_FALSE(engine::World::FindNamed("Trailer1"));

    // Without a table a new point can only log. Its untouched m_trails shows up as index 0 in the
    // message.
    holder->m_trailerData = nullptr;
    NewObject("Bare")->Add<Jov::TruckSpawnPoint>();
    Step(2);
    EXPECT_EQ(log().Count("TruckSpawnPoint: no trailer 0 in the trailer table", engine::LogType::Error), 1);
}

// The game scene as content builds it: its world props stand off every road, its icons read their events, and a
// diamond collected on one drive is gone from the next.
class GameSceneMarkersTest : public world_testing::WorldTest {};

TEST_F(GameSceneMarkersTest, TheRoadsIconsReadTheirEventsAndACollectedDiamondStaysGoneOnTheNextLoad) {
    LoadTopLevel(Jov::JovSceneType::GameScene);
    Step(2);
    for (const char* name : {"SpeedCamera", "JumpXRamp"}) {
        const GameObject* object = engine::World::FindNamed(name);
        ASSERT_TRUE(object) << name;
        EXPECT_EQ(LabelOf(*object), std::string(name) == "SpeedCamera" ? "30KMH" : "20M") << name;
    }
    for (const char* prop : {"MovingPlatform", "SwingingHammer", "CheckpointSign", "DropArea", "TrailerSpawnPoint"}) {
        const GameObject* object = engine::World::FindNamed(prop);
        ASSERT_TRUE(object) << prop;
        // Compares with the point on the line x = 0, y = 0 at the prop's own z, so distance along
        // the road drops out: a prop at (200, 0, 900) counts as 200 away.
        EXPECT_GT(Vector3::Distance(object->transform().position(), {0, 0, object->transform().position().z}), 150)
            << prop << " stands well off the road";
    }
    // The keeper has to exist on the first drive, or finding none after the reload would prove
    // nothing.
    ASSERT_EQ(engine::World::FindAll<Jov::DiamondKeeper>().size(), 1u);

    // The truck's hub collects it and stores it under the keeper's id.
    engine::Physics::Test::SetIntegration(false);
    engine::GameObject* truck = &gameplay->currentTruck->RCC->gameObject();
    truck->Add<engine::BoxCollider>()->size = {3, 3, 8};
    truck->Add<Jov::CarCollision>();
    Jov::Events::GamePlay::EnteredTruck.Call();
    const engine::GameObject* pickup = engine::World::FindNamed("DiamondPickup");
    ASSERT_TRUE(pickup);
    truck->transform().setPosition(pickup->transform().position());
    StepSeconds(0.05);
    // The hub writes this value at the moment of contact, so it is already there before the scene
    // is left.
    EXPECT_EQ(engine::Prefs::GetInt("diamond1"), 1);
    truck->transform().setPosition({-500, 0, -200});
    StepSeconds(0.05);

    // Passing through the menu means that the game scene is built anew, with the stored preference
    // telling it about the diamond.
    LoadTopLevel(Jov::JovSceneType::MenuScene);
    LoadTopLevel(Jov::JovSceneType::GameScene);
    Step(2);
    // On the first drive the hub destroys only the trigger object, not the keeper above it; on the
    // next load both must be gone.
    EXPECT_TRUE(engine::World::FindAll<Jov::DiamondKeeper>().empty());
    EXPECT_FALSE(engine::World::FindNamed("DiamondPickup"));
}

}  // namespace
