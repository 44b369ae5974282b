/*
 * Puts racing opponents through checkpoints by placing their bodies by hand, and checks the finish
 * list, speed factors, brake lights and the forces they ask for. The fixture makes the gameplay UI
 * and the game manager; a test then adds the truck, the course and the racers. A racer finds the
 * truck through the manager and waits for the UI's raceStarted flag before it drives. MakeRacer
 * hands over the course as it stands, so the course has to be built first. Later tests use
 * opponents built by the game's content and a map area trigger.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/GameSceneChaseAndRaceScreens.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/RacingAI.h"
#include "gameplay/RacingCheckPoint.h"
#include "support/EngineTest.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/MapOpenKeeper.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Ai = Jov::RacingAI;

// An opponent on its rigid body beside a course of racing checkpoints far down the road, the gameplay UI's
// finish list, and the player's truck once a test makes it. Bodies keep still unless a test moves them.
class RacingAITest : public testing_support::EngineTest {
protected:
    RacingAITest() {
        // With integration off, forces are still recorded but move nothing, so ForcesOf can read
        // them while each position remains the one a test has set.
        engine::Physics::Test::SetIntegration(false);
        ui = NewObject("GamePlayCanvas")->Add<Jov::UIManagerGamePlay>();
        manager = NewObject("GameManager")->Add<Jov::GameManager>();
    }

    void MakeTruck() {
        GameObject* truck = NewObject("Truck");
        // Well to the side of the course at x = 0, so the truck does not touch a checkpoint.
        truck->transform().setPosition({500, 0, 0});
        truckBody = truck->Add<engine::Rigidbody>();
        // The manager's rccController is where a racer looks for the truck, so a racer stays
        // unbound until this line has run.
        manager->rccController = truck->Add<Jov::VehicleController>();
    }

    // Checkpoint i stands at z = 1000 + 100i, so a course of three has them at 1000, 1100 and
    // 1200. The last one is the finish, and the second asks for half speed.
    void MakeCourse(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* checkpoint = NewObject("Checkpoint" + std::to_string(i));
            checkpoint->setTag(Jov::RacingCheckPoint::kTag);
            checkpoint->transform().setPosition({0, 0, 1000.f + 100.f * static_cast<float>(i)});
            auto* box = checkpoint->Add<engine::BoxCollider>();
            box->trigger = true;
            // Only 4 deep with 100 between neighbours, so a racer is never inside two checkpoints
            // at once.
            box->size = {20, 10, 4};
            auto* marker = checkpoint->Add<Jov::RacingCheckPoint>();
            marker->finishCheckpoint = i == count - 1;
            marker->checkPointSpeed = i == 1 ? 0.5f : 1;
            course.push_back(checkpoint);
        }
    }

    Ai* MakeRacer(const std::string& name) {
        GameObject* car = NewObject(name);
        car->Add<engine::Rigidbody>()->mass = 1000;
        car->Add<engine::BoxCollider>()->size = {2, 1.6f, 4.5f};
        // The member keeps the lights of the racer made last. With two racers, the first one's are
        // reached through its own brakeLightMesh.
        brakeLights = GameObject::Create("BrakeLights", car);
        auto* ai = car->Add<Ai>();
        ai->carPlayerName = name;
        ai->carSpeed = 50;
        ai->brakeLightMesh = brakeLights;
        // Racers made here share the fixture's one material, so material checks are made in tests
        // with a single racer.
        ai->brakeLightMaterial = &material;
        // Takes the course as it is now. With no MakeCourse before it, the racer has no
        // checkpoints to follow.
        ai->followCheckpoints = course;
        return ai;
    }

    // The racer driven into checkpoint `index` and out again.
    void Pass(Ai* racer, int index) {
        racer->transform().setPosition(course[static_cast<std::size_t>(index)]->transform().position());
        // Several physics steps, so that the overlap is seen and the checkpoint reacts.
        StepSeconds(0.05);
        // Moves clear of every trigger, so a later Pass at the same checkpoint counts as a new
        // entry.
        racer->transform().setPosition({-500, 0, 0});
        StepSeconds(0.05);
    }

    // Picks one racer's entries from the log shared by all bodies and keeps their order, which the
    // single-step test relies on.
    std::vector<engine::Physics::Test::ForceRecord> ForcesOf(const Ai* racer) const {
        std::vector<engine::Physics::Test::ForceRecord> forces;
        for (const auto& record : engine::Physics::Test::Forces())
            if (record.body.get() == racer->rb.get()) forces.push_back(record);
        return forces;
    }

    Jov::UIManagerGamePlay* ui = nullptr;
    Jov::GameManager* manager = nullptr;
    engine::Rigidbody* truckBody = nullptr;
    std::vector<engine::Ref<GameObject>> course;
    engine::Material material{"BrakeLight"};
    GameObject* brakeLights = nullptr;
};

// An arrival counts after more than ten checkpoints, the finish included. Early has passed nine
// and the finish, which makes ten and is too few; Mara passes twelve and the finish, which makes
// thirteen.
TEST_F(RacingAITest, AnArrivalAfterMoreThanTenCheckpointsIsListedOnceWithItsTimeAndAnEarlierOneRacesOn) {
    MakeTruck();
    MakeCourse(13);
    Ai* racer = MakeRacer("Mara");
    Ai* early = MakeRacer("Dusty");
    Step();
    ui->raceStarted = true;
    for (int i = 0; i < 9; ++i) Pass(early, i);
    Pass(early, 12);
    EXPECT_FALSE(early->raceFinished) << "nine checkpoints and the finish: the finish counts as one more";
    EXPECT_EQ(early->currentCheckPointNoToFollow, 10);
    EXPECT_TRUE(ui->finishList.empty());

    for (int i = 0; i < 12; ++i) Pass(racer, i);
    EXPECT_EQ(racer->currentCheckPointNoToFollow, 12);
    EXPECT_EQ(racer->followTarget.get(), &course[12]->transform());
    Pass(racer, 12);
    EXPECT_TRUE(racer->raceFinished);
    EXPECT_EQ(racer->checkPointSpeed, 0);
    // A second entry into the finish must not list the racer again.
    Pass(racer, 12);
    ASSERT_EQ(ui->finishList, std::vector<std::string>{"Mara"});
    EXPECT_FLOAT_EQ(ui->finishListTimes[0], racer->finishTime);
    // The clock has run since the start, through Early's ten passes as well. At 0.1 s a pass, ten
    // and then twelve more make about 2.2 s before Mara reaches the finish.
    EXPECT_GT(racer->finishTime, 2.f);
}

// Seven passes in all stay below the arrival limit, so even five entries into the finish leave the
// racer racing, with its index held at 2.
TEST_F(RacingAITest, TheIndexNeverPassesTheLastCheckpointAndEachTakesItsSpeedFactor) {
    MakeTruck();
    MakeCourse(3);
    Ai* racer = MakeRacer("Kit");
    Step();
    ui->raceStarted = true;
    EXPECT_EQ(racer->followTarget.get(), &course[0]->transform());
    Pass(racer, 0);
    // Passing checkpoint 0 makes 1 the target, and the factor is taken from the new target, not
    // from the one just passed.
    EXPECT_EQ(racer->checkPointSpeed, 0.5f) << "towards checkpoint 1";
    EXPECT_TRUE(brakeLights->activeSelf()) << "slowing for it";
    EXPECT_FLOAT_EQ(material.GetFloat(Ai::kBrakeIntensityProperty), Ai::kBrakeIntensity);
    Pass(racer, 1);
    // Checkpoint 2 has a factor of 1, so there is nothing left to slow down for.
    EXPECT_FALSE(brakeLights->activeSelf());
    for (int i = 0; i < 5; ++i) Pass(racer, 2);
    EXPECT_EQ(racer->currentCheckPointNoToFollow, 2);
    EXPECT_FALSE(racer->raceFinished);
}

TEST_F(RacingAITest, ARacerPlacedBeforeTheTruckExistsWaitsThenBindsAndRaces) {
    MakeCourse(13);
    Ai* racer = MakeRacer("Boone");
    ui->raceStarted = true;
    // A value set by the test, so any write by the waiting racer would show.
    material.SetFloat(Ai::kBrakeIntensityProperty, 7);
    StepSeconds(0.5);
    EXPECT_TRUE(ForcesOf(racer).empty()) << "no truck, no physics of its own";
    EXPECT_FLOAT_EQ(material.GetFloat(Ai::kBrakeIntensityProperty), 7);
    EXPECT_EQ(racer->finishTime, 0);
    EXPECT_FALSE(racer->truckController);

    // The truck arrives half a second after the race has started. The racer must keep looking for
    // it each frame and not give up after its first one.
    MakeTruck();
    StepSeconds(0.5);
    EXPECT_EQ(racer->truckController.get(), manager->rccController.get());
    EXPECT_EQ(racer->rbCar.get(), truckBody);
    EXPECT_FALSE(ForcesOf(racer).empty());
    EXPECT_GT(racer->finishTime, 0);
    EXPECT_FLOAT_EQ(material.GetFloat(Ai::kBrakeIntensityProperty), Ai::kDriveIntensity);
    EXPECT_FALSE(brakeLights->activeSelf());
}

TEST_F(RacingAITest, BeforeTheStartItStandsWithBrakeLightsOnAndOnlyTheHoldingForces) {
    MakeTruck();
    MakeCourse(13);
    Ai* racer = MakeRacer("Mara");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(material.GetFloat(Ai::kBrakeIntensityProperty), Ai::kBrakeIntensity);
    EXPECT_TRUE(brakeLights->activeSelf());
    EXPECT_EQ(racer->moveSpeed, 0);
    EXPECT_EQ(racer->finishTime, 0);
    // The holding forces are torques and pushes at points. A plain Force is the drive, which must
    // not appear before the start.
    for (const auto& record : ForcesOf(racer)) EXPECT_NE(record.kind, engine::ForceKind::Force) << "no drive";
}

// One physics step of a racing opponent, as the physics log records it, against the terms it is built from.
TEST_F(RacingAITest, OneStepsForcesAndTorquesFollowItsPoseAndTarget) {
    MakeTruck();
    MakeCourse(13);
    Ai* racer = MakeRacer("Mara");
    // Lets the racer bind to the truck before the race is switched on.
    Step();
    ui->raceStarted = true;
    struct Pose {
        const char* name;
        engine::Quaternion rotation;
        float secondsRacing;
        Vector3 steer;        // cross(forward, direction to the checkpoint) × 10000
        float drive;          // carSpeed × 180, soft before 2 s, none before 0.25 s
        Vector3 righting;     // axis × angle (radians) × 10000
    };
    const float kPi = 3.14159265f;
    // The checkpoint lies straight ahead (+z) at 1000 m.
    const Pose poses[] = {
        {"upright, facing it, at full drive", engine::Quaternion::identity(), 5, {0, 0, 0}, 9000, {0, 0, 0}},
        {"turned right, in the soft start", engine::Quaternion::Euler(0, 90, 0), 1, {0, -10000, 0}, 9000 / 1.4f, {0, 0, 0}},
        {"rolled 30 degrees, just off the line", engine::Quaternion::Euler(0, 0, 30), 0.1f, {0, 0, 0}, 0,
         {0, 0, -kPi / 6 * 10000}},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.name);
        // Puts back everything the step depends on, so no pose inherits state from the one before.
        // The upward speed of 5 is there for the cap tested at the end.
        racer->rb->setPosition({0, 0, 0});
        racer->rb->setRotation(pose.rotation);
        racer->rb->setVelocity({0, 5, 0});
        // The racer adds this step's time before it works out its drive, so the clock starts one
        // step short and reaches secondsRacing exactly.
        racer->finishTime = pose.secondsRacing - static_cast<float>(engine::Time::fixedStep());
        engine::Physics::Test::ClearForces();
        // A frame as long as the fixed step holds exactly one physics step, so the log has one set
        // of forces.
        runtime().StepFrames(1, engine::Time::fixedStep());
        const auto forces = ForcesOf(racer);
        // Steering torque, drive, righting torque and four hold-down pushes, in this order. A term
        // that comes to zero is still recorded, so the count is the same for every pose.
        ASSERT_EQ(forces.size(), 7u);
        const auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1.f; };
        EXPECT_EQ(forces[0].kind, engine::ForceKind::Torque);
        // Turned right, the car faces +x while the checkpoint lies towards +z. Their cross product
        // is (0, -1, 0), which times 10000 turns it back to the left.
        EXPECT_TRUE(near(forces[0].vector, pose.steer)) << forces[0].vector.y;
        EXPECT_EQ(forces[1].kind, engine::ForceKind::Force);
        // The drive pushes along the car's own forward. 50 × 180 gives 9000; after 1 s, in the
        // soft start, it is divided by 1.4 to about 6429.
        EXPECT_TRUE(near(forces[1].vector, pose.rotation * Vector3::forward() * pose.drive));
        EXPECT_EQ(forces[2].kind, engine::ForceKind::Torque);
        // A roll of 30 degrees is about 0.524 radians, so the torque is about 5236 around -z,
        // against the roll.
        EXPECT_TRUE(near(forces[2].vector, pose.righting)) << forces[2].vector.z;
        // The points depend on the position alone, so the rolled car is pushed down at the same
        // four places as the upright one.
        const auto points = Ai::HoldDownPoints({0, 0, 0});
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& push = forces[3 + k];
            EXPECT_EQ(push.kind, engine::ForceKind::ForceAtPosition);
            EXPECT_EQ(push.mode, engine::ForceMode::Impulse);
            EXPECT_EQ(push.vector, (Vector3{0, -100, 0}));
            ASSERT_TRUE(push.point);
            EXPECT_EQ(*push.point, points[k]);
        }
        // Integration is off, so the drop from 5 to 2 comes from the racer setting its velocity,
        // not from the pushes.
        EXPECT_FLOAT_EQ(racer->rb->velocity().y, 2) << "the climb is capped";
    }
}

// The city road's opponents as content makes them: each on its own body, with its own brake-light material.
TEST_F(RacingAITest, TheRoadsOpponentsBrakeOnTheirOwnMaterials) {
    // The opponents' templates must be registered before they can be loaded by name below.
    content::RegisterChaseAndRaceAssets();
    MakeTruck();
    GameObject* red = engine::BuiltIn::Instantiate(engine::BuiltIn::Load("Misc/RacingCars/Level0/racer_red"));
    GameObject* blue = engine::BuiltIn::Instantiate(engine::BuiltIn::Load("Misc/RacingCars/Level0/racer_blue"));
    ASSERT_TRUE(red && blue);
    StepSeconds(0.1);
    auto* redAi = red->Get<Ai>();
    auto* blueAi = blue->Get<Ai>();
    ASSERT_TRUE(redAi->rb && redAi->brakeLightMaterial && blueAi->brakeLightMaterial);
    // With a shared material, one car braking would light up the other's lamps as well.
    EXPECT_NE(redAi->brakeLightMaterial.get(), blueAi->brakeLightMaterial.get());
    EXPECT_GT(redAi->carSpeed, blueAi->carSpeed) << "each its own pace";
    EXPECT_FLOAT_EQ(redAi->brakeLightMaterial->GetFloat(Ai::kBrakeIntensityProperty), Ai::kBrakeIntensity);
    ui->raceStarted = true;
    // Blue is put by hand into the state an arrival leaves, so it keeps braking while red drives
    // off. The two intensities below can differ only if the materials are separate.
    blueAi->raceFinished = true;
    blueAi->checkPointSpeed = 0;
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(redAi->brakeLightMaterial->GetFloat(Ai::kBrakeIntensityProperty), Ai::kDriveIntensity);
    EXPECT_FALSE(redAi->brakeLightMesh->activeSelf());
    EXPECT_FLOAT_EQ(blueAi->brakeLightMaterial->GetFloat(Ai::kBrakeIntensityProperty), Ai::kBrakeIntensity);
}

TEST_F(RacingAITest, LeavingAnAreaTriggerHidesTheMapLoadingCover) {
    MakeTruck();
    Ai* racer = MakeRacer("Kit");
    // New objects are active, so the cover is showing from the start and the test can see it being
    // hidden.
    ui->mapLoadingParent = NewObject("MapLoading");
    GameObject* area = NewObject("EnablePortTrigger");
    area->setTag(Jov::MapOpenKeeper::kTag);
    area->transform().setPosition({0, 0, 3000});
    auto* box = area->Add<engine::BoxCollider>();
    box->trigger = true;
    box->size = {20, 10, 20};
    area->Add<Jov::MapOpenKeeper>()->functionType = "EnablePort";
    Step();
    racer->transform().setPosition({0, 0, 3000});
    StepSeconds(0.05);
    EXPECT_TRUE(ui->mapLoadingParent->activeSelf()) << "entering opens the area and hides nothing";
    // Jumping out of the box raises the trigger's exit, the event that hides the cover.
    racer->transform().setPosition({-500, 0, 0});
    StepSeconds(0.05);
    EXPECT_FALSE(ui->mapLoadingParent->activeSelf());
}

}  // namespace
