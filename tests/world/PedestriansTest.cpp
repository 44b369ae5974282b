// The living extras: walkers on their crowd lanes (order, obstacles, lane ends, fleeing), a pedestrian's one
// death and its one pickup, and the farm animals finding their seats.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/AnimalCharacter.h"
#include "gameplay/AnimalStateChecker.h"
#include "gameplay/CashPickups.h"
#include "gameplay/DancingGirlsAnimationRandomizer.h"
#include "gameplay/DestructibleProp.h"
#include "gameplay/RoadWorker.h"
#include "gameplay/MoveTarget.h"
#include "gameplay/PathWalker.h"
#include "platform/character/WeaponHitBox.h"
#include "platform/crowd/CrowdPath.h"
#include "support/EngineTest.h"
#include "truck/CarCollision.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace {

using engine::Vector3;
using platform::crowd::CrowdPath;

// The walker's mask and the obstacle box must name this same layer, or the walker would not notice
// the box.
constexpr int kObstacleLayer = 12;

// Fixture with the templates that the tests spawn by name and the gameplay UI that takes the kill
// reports. Helpers build lanes, walkers and pedestrians, and the tests then step the engine and
// look at what is left in the world.
class PedestriansTest : public testing_support::EngineTest {
protected:
    PedestriansTest() {
        engine::BuiltIn::RegisterTemplate("PedestriansTest/Walker", [] {
            engine::GameObject* walker = engine::GameObject::Create("Walker");
            walker->Add<Jov::PathWalker>();
            return walker;
        });
        // The template sits under the pickup folder's prefix, so a death can find it there. Its
        // object name belongs to this test alone, which lets Named count pickups without catching
        // other objects.
        engine::BuiltIn::RegisterTemplate("CashPrefabs/PedestriansTestCash", [] {
            return engine::GameObject::Create("PedestriansTestCash");
        });
        engine::BuiltIn::RegisterTemplate("PedestriansTest/Effect", [] { return engine::GameObject::Create("Blood"); });
        ui = NewObject("GamePlayCanvas")->Add<Jov::UIManagerGamePlay>();
    }

    // A straight lane of `points` points 4 units apart along +x, with no walker placed at the start.
    CrowdPath* MakePath(int points, bool loop) {
        auto* path = NewObject("Crowd")->Add<CrowdPath>();
        platform::crowd::CrowdLane lane;
        // Point i lies at x = 4i, so five points give 0, 4, 8, 12 and 16.
        for (int i = 0; i < points; ++i) lane.points.push_back({4.0f * static_cast<float>(i), 0, 0});
        path->lanes = {lane};
        path->loop = loop;
        path->walkerTemplates = {engine::BuiltIn::Load("PedestriansTest/Walker")};
        // The path gets its first frame after lanes, loop and templates are all set, so it never
        // starts on a half-filled lane.
        Step();
        return path;
    }
    // Spawns on lane 0, the one lane MakePath builds. The result is null when the path yields no
    // walker, so a caller that may meet this checks before use.
    Jov::PathWalker* Spawn(CrowdPath& path, bool forward, float walk = 2, float run = 6) {
        engine::GameObject* walker = path.SpawnWalker(0, forward, walk, run);
        return walker ? walker->Get<Jov::PathWalker>() : nullptr;
    }
    // A pedestrian standing at `at`, with its death effect.
    Jov::DestructibleProp* Pedestrian(Vector3 at) {
        engine::GameObject* object = NewObject("Pedestrian");
        // The tag marks the prop as a citizen. Without it the prop is no pedestrian for code that
        // goes by tags.
        object->setTag(Jov::DestructibleProp::kCitizenTag);
        object->transform().setPosition(at);
        auto* prop = object->Add<Jov::DestructibleProp>();
        engine::GameObject* effect = NewObject("Effect");
        // The effect is a pattern to copy and stays switched off. It is itself named "Effect", so
        // tests compare counts before and after a death instead of expecting a total of one.
        effect->SetActive(false);
        prop->objectToInstantiate = effect;
        return prop;
    }
    static int Named(const std::string& name) {
        int count = 0;
        // Walks the transforms because every game object has one, then compares the whole name, so
        // "Effect" does not match a longer name.
        for (engine::Transform* t : engine::World::FindAll<engine::Transform>(true))
            if (t->gameObject().name() == name) ++count;
        return count;
    }

    Jov::UIManagerGamePlay* ui = nullptr;
};

TEST_F(PedestriansTest, AWalkerWalksItsPointsInOrderAndWaitsForAnObstacle) {
    CrowdPath* path = MakePath(8, true);
    Jov::PathWalker* walker = Spawn(*path, true);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->targetPoint, 1);
    std::vector<int> targets{walker->targetPoint};
    // Notes the target each time it changes and stops after the fourth entry. A 4-unit gap at 2
    // units a second takes about 2 s, so three changes need roughly 6 s, and 600 frames leave
    // room. A stuck walker ends the loop with a short list and fails the comparison.
    for (int frame = 0; frame < 600 && targets.size() < 4; ++frame) {
        Step();
        if (walker->targetPoint != targets.back()) targets.push_back(walker->targetPoint);
    }
    EXPECT_EQ(targets, (std::vector<int>{1, 2, 3, 4}));

    // A box right in front: it stands in "idle1", then walks on once the box is gone.
    walker->layersToHitWalking = engine::LayerMask::Of(kObstacleLayer);
    engine::GameObject* box = NewObject("Obstacle");
    box->setLayer(kObstacleLayer);
    // The box centre is 0.8 ahead and 0.4 up. With sides of 0.4 it spans heights 0.2 to 0.6 above
    // the walker's origin, and its near face is about 0.6 away.
    box->transform().setPosition(walker->transform().position() + walker->transform().forward() * 0.8f +
                                 Vector3{0, 0.4f, 0});
    box->Add<engine::BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    // One frame for the walker to notice the box. The resting position is taken after it, so a
    // last bit of movement in this frame does not fail the test.
    Step();
    const Vector3 stood = walker->transform().position();
    Step(30);
    EXPECT_EQ(walker->currentAnimationName, "idle1");
    EXPECT_EQ(walker->transform().position(), stood);
    // Removed at once instead of at the end of a frame, so the steps that follow already run
    // without the box.
    engine::World::DestroyNow(box);
    Step(30);
    EXPECT_EQ(walker->currentAnimationName, "walk");
    EXPECT_NE(walker->transform().position(), stood);
}

// Puts a walker straight onto its last target instead of letting it walk the lane, then runs one
// frame and looks at who is on the lane. On five points, a looping walker at target 3 goes on to
// 0, and a backward one at 0 goes on to 3.
TEST_F(PedestriansTest, AtTheLanesEndAWalkerLoopsHandsOverOrTurnsRound) {
    struct Row {
        const char* what;
        bool loop;
        bool forward;
        bool stays;
        // Read for walkers that stay. The -1 in the hand-over row is a filler, since that walker
        // is gone.
        int targetAfter;
        // Counts the test's own spawn too: 1 means no newcomer, 2 means one replacement.
        int spawnsAfter;
    };
    // Five points: the last target index is 3.
    const Row rows[] = {
        {"looping forward restarts at the start", true, true, true, 0, 1},
        {"not looping hands over to a new walker", false, true, false, -1, 2},
        {"looping backward goes on from the far end", true, false, true, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CrowdPath* path = MakePath(5, row.loop);
        Jov::PathWalker* walker = Spawn(*path, row.forward);
        ASSERT_NE(walker, nullptr);
        // A Ref turns false when its object is destroyed. The raw pointer would dangle in the
        // hand-over row, so after the step the walker is reached through this.
        engine::Ref<Jov::PathWalker> alive(walker);
        const int end = row.forward ? 3 : 0;
        walker->targetPoint = end;
        // Target index, finish position and the walker's own position must agree, or the next
        // frame would see a walker still on its way.
        walker->finishPos = path->Point(0, end);
        walker->transform().setPosition(walker->finishPos);
        Step();
        EXPECT_EQ(CrowdPath::Test::SpawnCount(*path, 0), row.spawnsAfter);
        EXPECT_EQ(static_cast<bool>(alive), row.stays);
        if (row.stays) {
            EXPECT_EQ(alive->targetPoint, row.targetAfter);
        }
        // Clears this row's path so it does not keep running beside the next one.
        engine::World::DestroyNow(&path->gameObject());
    }
}

// Each kind of hit lands twice before any frame passes, when the pedestrian still exists although
// it is already dead. The second hit must therefore be stopped by the dead flag and not by the
// object being gone.
TEST_F(PedestriansTest, APedestrianDiesOnceLeavingOnePickupAndItsEffect) {
    enum class Hit { TwiceInAFrame, Weapon, Truck };
    struct Row {
        const char* what;
        Hit hit;
    };
    auto* hub = NewObject("Truck")->Add<Jov::CarCollision>();
    for (const Row& row : {Row{"two hits in one frame", Hit::TwiceInAFrame}, Row{"a weapon's hit box", Hit::Weapon},
                           Row{"the truck's hub, twice", Hit::Truck}}) {
        SCOPED_TRACE(row.what);
        // During a chase each report adds its heat at once, so the heat tells how often the kill was reported.
        ui->policeChase = true;
        // The UI is shared by the rows, so its heat starts from zero each time.
        ui->policeLevel = 0;
        Jov::DestructibleProp* prop = Pedestrian({3, 0, 7});
        engine::Ref<engine::GameObject> pedestrian(&prop->gameObject());
        // Pickups and effects of earlier rows are still in the world, so each row measures the
        // increase.
        const int cashBefore = Named("PedestriansTestCash");
        const int effectsBefore = Named("Effect");
        std::vector<Vector3> deaths;
        Jov::EventHooks hooks;
        // The hook writes into a vector local to this turn of the loop, so it is removed below
        // before that vector goes away.
        hooks.AddLinked(ui, Jov::UIManagerGamePlay::OnCitizenDead, [&](Vector3 at) { deaths.push_back(at); });
        if (row.hit == Hit::Weapon) {
            auto* box = NewObject("Blade")->Add<platform::character::WeaponHitBox>();
            prop->OnTriggerEnter(*box);
            prop->OnTriggerEnter(*box);
        } else if (row.hit == Hit::Truck) {
            // Here the roles are swapped: the collider belongs to the pedestrian and the truck's
            // hub receives the trigger. The hub has to pass the kill on to the prop without adding
            // a second pickup of its own.
            auto* box = prop->gameObject().Add<engine::BoxCollider>();
            box->trigger = true;
            hub->OnTriggerEnter(*box);
            hub->OnTriggerEnter(*box);
        } else {
            prop->CitizenDead();
            prop->CitizenDead();
        }
        EXPECT_TRUE(prop->isDead);
        // Two reports would have added the heat twice. The position check after it shows that the
        // death event also fired once.
        EXPECT_DOUBLE_EQ(ui->policeLevel, Jov::UIManagerGamePlay::kHitCitizenHeat) << "one report";
        EXPECT_EQ(deaths, (std::vector<Vector3>{{3, 0, 7}}));
        hooks.RemoveAll();
        // Destruction takes effect by the end of this frame, which is why isDead could still be
        // read above.
        Step();
        EXPECT_FALSE(pedestrian);
        EXPECT_EQ(Named("PedestriansTestCash") - cashBefore, 1);
        EXPECT_EQ(Named("Effect") - effectsBefore, 1);
    }
}

// Counterpart to the truck row above: this enemy has no DestructibleProp, so nothing but the hub
// can drop its pickup. One pickup and no enemy left show that the hub did both jobs.
TEST_F(PedestriansTest, TheHubDropsThePickupOnlyForAHitWithoutADeathOfItsOwn) {
    auto* hub = NewObject("Truck")->Add<Jov::CarCollision>();
    engine::GameObject* enemy = NewObject("Enemy");
    enemy->setTag("Enemy");
    enemy->transform().setPosition({40, 0, 0});
    auto* box = enemy->Add<engine::BoxCollider>();
    box->trigger = true;
    hub->OnTriggerEnter(*box);
    Step();
    EXPECT_EQ(Named("PedestriansTestCash"), 1);
    EXPECT_EQ(Named("Enemy"), 0);
}

TEST_F(PedestriansTest, TenDeathsReadThePickupFolderOnce) {
    // All ten die within one frame, 100 units apart. Ten pickups from one load show that the
    // folder's contents are kept and reused.
    for (int i = 0; i < 10; ++i) Pedestrian({static_cast<float>(i) * 100, 0, 0})->CitizenDead();
    Step();
    EXPECT_EQ(Jov::CashPickups::Test::Loads(Jov::CashPickups::Current()), 1);
    EXPECT_EQ(Named("PedestriansTestCash"), 10);
}

// Fleeing starts strictly between 0.3 and 40 units from a death, so both exact limits leave the
// walker calm. The lane is 796 units long, far more than a runner covers at 6 units a second in
// the 15.5 s of this test.
TEST_F(PedestriansTest, WalkersNearADeathRunForTenSecondsThenWalkAtTheirOwnSpeed) {
    CrowdPath* path = MakePath(200, true);
    struct Row {
        const char* what;
        float distance;
        bool flees;
    };
    const Row rows[] = {{"20 units", 20, true}, {"exactly 0.3", 0.3f, false}, {"exactly 40", 40, false}};
    std::vector<Jov::PathWalker*> walkers;
    for (const Row& row : rows) {
        // Walk and run speeds differ, so walkSpeed alone tells whether the walker is fleeing.
        Jov::PathWalker* walker = Spawn(*path, true, 2, 6);
        walker->transform().setPosition({0, 50, 1000});
        walkers.push_back(walker);
        (void)row;
    }
    // The walkers get their first frame before any death is announced.
    Step();
    // Each death is at its own distance from its own walker, far from the others.
    for (std::size_t i = 0; i < walkers.size(); ++i)
        walkers[i]->transform().setPosition({0, 50, 1000.0f * static_cast<float>(i)});
    // Every walker stands at x = 0, so adding the offset along x gives exactly the row's distance,
    // with no rounding to push 0.3 or 40 across its limit.
    for (std::size_t i = 0; i < walkers.size(); ++i)
        Jov::UIManagerGamePlay::OnCitizenDead.Call(walkers[i]->transform().position() + Vector3{rows[i].distance, 0, 0});
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        SCOPED_TRACE(rows[i].what);
        // No frame has run since the calls, so speed and animation must change inside the event
        // itself.
        EXPECT_FLOAT_EQ(walkers[i]->walkSpeed, rows[i].flees ? 6.0f : 2.0f);
        EXPECT_EQ(walkers[i]->currentAnimationName, rows[i].flees ? "run" : "walk");
    }
    // A second death 5 s later, while the first walker still runs: its own speed comes back all the same.
    StepSeconds(5);
    Jov::UIManagerGamePlay::OnCitizenDead.Call(walkers[0]->transform().position() + Vector3{20, 0, 0});
    // Now 10.5 s after the first death but 5.5 s after the second. If the first timer still
    // counted, the walker would have slowed down here.
    StepSeconds(5.5);
    EXPECT_FLOAT_EQ(walkers[0]->walkSpeed, 6.0f) << "the second death runs its own 10 s";
    StepSeconds(5);
    // 10.5 s after the second death. A walker that had saved its current speed at that death would
    // have stored 6 and would run for good.
    EXPECT_FLOAT_EQ(walkers[0]->walkSpeed, 2.0f);
    EXPECT_EQ(walkers[0]->currentAnimationName, "walk");
}

TEST_F(PedestriansTest, AnAnimalStillWalkingAfterTenSecondsIsSeated) {
    engine::GameObject* pen = NewObject("Pen");
    pen->transform().setPosition({-3000, 0, 0});
    // Makes a named child of the pen at a local offset, so "Near" at (0, 0, 1) lies at (-3000, 0,
    // 1) in the world.
    const auto point = [pen](const char* name, Vector3 local) {
        engine::GameObject* object = engine::GameObject::Create(name, pen);
        object->transform().setLocalPosition(local);
        return &object->transform();
    };
    engine::GameObject* animalObject = NewObject("Cow");
    // The pen is 500 units away along z, too far to walk in ten seconds, so the checker must step
    // in.
    animalObject->transform().setPosition({-3000, 0, -500});
    auto* animal = animalObject->Add<Jov::AnimalCharacter>();
    animal->doorPoint = point("Door", {0, 0, -2});
    animal->OriginOne = point("Near", {0, 0, 1});
    animal->OriginTwo = point("Far", {0, 0, 4});
    animal->startMove = true;
    NewObject("Checker")->Add<Jov::AnimalStateChecker>();
    engine::LogCapture log;
    StepSeconds(3);
    ASSERT_TRUE(animal->sittingPoint);
    // The test makes no object of this name: the animal's own code made the seat once it started
    // moving.
    EXPECT_EQ(animal->sittingPoint->gameObject().name(), "random_sit");
    EXPECT_FALSE(animal->moveDone) << "500 units off, it cannot have arrived";
    StepSeconds(7.5);
    // 10.5 s have passed in all. The line is Turkish for "time is up, teleport those waiting
    // idle", and a single entry shows that the check did not repeat.
    EXPECT_EQ(log.Count("Sure doldu, bosta bekleyenleri isinla"), 1);
    EXPECT_TRUE(animal->moveDone);
    // Being under the seat matters as well as being at it, since a child moves along with its
    // parent.
    EXPECT_TRUE(animal->transform().IsUnder(*animal->sittingPoint));
    EXPECT_LT(Vector3::Distance(animal->transform().position(), animal->sittingPoint->position()), 1e-4f);

    engine::Transform* centre = point("Centre", {5, 0, 5});
    const std::size_t before = animal->listOfWaypoints.size();
    // Each call adds one waypoint at a random spot, so twenty draws test the 3-unit limit more
    // than once.
    for (int i = 0; i < 20; ++i) animal->ReturnToFarm(centre);
    ASSERT_EQ(animal->listOfWaypoints.size(), before + 20);
    for (std::size_t i = before; i < animal->listOfWaypoints.size(); ++i) {
        EXPECT_EQ(animal->listOfWaypoints[i]->gameObject().name(), "return_object");
        EXPECT_LE(Vector3::Distance(animal->listOfWaypoints[i]->position(), centre->position()), 3.0f);
    }
}

TEST_F(PedestriansTest, RoadWorkersDigOrTalkAndADancerPicksOneOfFourDances) {
    for (bool digging : {true, false}) {
        SCOPED_TRACE(digging ? "digging" : "talking");
        engine::GameObject* person = NewObject("Worker");
        auto* worker = person->Add<Jov::RoadWorker>();
        // Set before the first frame, in which the worker shows or hides its shovel.
        worker->digging = digging;
        engine::GameObject* shovel = engine::GameObject::Create("Shovel", person);
        worker->shovel = &shovel->transform();
        Step();
        EXPECT_EQ(shovel->activeSelf(), digging);
    }
    // The dance is drawn at random, so twenty dancers are tried. The check is on the allowed
    // values, not on every dance turning up.
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* dancer = NewObject("Dancer");
        auto* animator = dancer->Add<engine::Animator>();
        dancer->Add<Jov::DancingGirlsAnimationRandomizer>();
        Step();
        const float dance = animator->GetFloat("Dance");
        EXPECT_TRUE(dance == 0 || dance == 1 || dance == 2 || dance == 3) << dance;
    }
}

TEST_F(PedestriansTest, AWanderingTargetHeadsForItsGoalAndPicksANewOneOnArrival) {
    auto* target = NewObject("Target")->Add<Jov::MoveTarget>();
    Step();
    // Kept as a copy, because the target replaces its own goal later in the test.
    const Vector3 goal = target->goal;
    EXPECT_LE(std::abs(goal.x), 500.0f);
    EXPECT_LE(std::abs(goal.z), 500.0f);
    EXPECT_EQ(goal.y, 0);
    const float before = Vector3::Distance(target->transform().position(), goal);
    Step();
    // The target covers 55 units a second, so one frame of 1/60 s brings it about 0.917 units
    // nearer.
    EXPECT_NEAR(before - Vector3::Distance(target->transform().position(), goal), 55.0f / 60, 1e-3f);
    // One unit from the goal is a squared distance of 1, below the limit of 2, so the next frame
    // counts as arrival.
    target->transform().setPosition(goal + Vector3{1, 0, 0});
    Step();
    EXPECT_NE(target->goal, goal) << "within the square root of 2 of its goal it takes another";
}

}  // namespace
