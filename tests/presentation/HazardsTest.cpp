// The world hazards: the tornado's skeleton, clouds and pull on debris, the lightning bolt, the blast and the
// shaking building, checked through the particle buffers, the bolt's segments and the physics' force log.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Curve.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "gameplay/BuildingShaker.h"
#include "gameplay/Debris.h"
#include "gameplay/Lightning.h"
#include "gameplay/NuclearBlast.h"
#include "gameplay/Tornado.h"
#include "gameplay/TornadoDust.h"
#include "gameplay/TornadoMath.h"
#include "gameplay/Ufo.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using Jov::TornadoMath;

// A NaN or infinity in one component is enough to fail, so a division by a zero length shows up on
// whichever axis it lands.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class HazardsTest : public testing_support::EngineTest {
protected:
    // A tornado of `pieces` pieces at the origin, its chase point heading for a target far along +z.
    Jov::Tornado* MakeTornado(int pieces = 10, float mass = 1) {
        engine::GameObject* object = NewObject("Tornado");
        object->setTag(Jov::Tornado::kTag);
        engine::GameObject* piece = NewObject("Piece");
        // The piece serves as a template: the tornado's own pieces are read from
        // skeletonPiecesArray, and this object stays switched off so that it does not stand in the
        // scene beside them.
        piece->SetActive(false);
        piece->transform().setLocalScale({2, 3, 1});
        auto* tornado = object->Add<Jov::Tornado>();
        tornado->skeletonCylinder = piece;
        tornado->chaseObj = NewObject("Chase");
        tornado->chaseRotateObj = NewObject("Circling");
        tornado->chaseRotateObj->transform().setPosition({300, 0, 0});
        tornado->targetObj = NewObject("Target");
        // At the 10 units a second checked below, 5000 units take 500 s, so no test here runs long
        // enough for the chase point to arrive.
        tornado->targetObj->transform().setPosition({0, 0, 5000});
        tornado->pieces = pieces;
        tornado->m = mass;
        tornado->k = 5;
        tornado->c = 1;
        // The shape runs from 0.2 at the foot to 1 at the top; the funnel test works out its
        // expected radius from these two values, so change them together.
        tornado->tornadoShape = engine::Curve::Linear(0, 0.2f, 1, 1);
        return tornado;
    }
};

TEST_F(HazardsTest, SkeletonHelpersFindThePieceAndTheAxisPointAtAHeight) {
    // The point is projected onto the segment, so its x of 3 drops out and 5 of 10 units leaves
    // 0.5. A segment of no length gives 0 where a plain division would give NaN.
    EXPECT_FLOAT_EQ(TornadoMath::CalculateProgress({0, 0, 0}, {0, 10, 0}, {3, 5, 0}), 0.5f);
    EXPECT_FLOAT_EQ(TornadoMath::CalculateProgress({0, 0, 0}, {0, 10, 0}, {0, 15, 0}), 1.5f) << "not clamped";
    EXPECT_FLOAT_EQ(TornadoMath::CalculateProgress({1, 1, 1}, {1, 1, 1}, {4, 0, 0}), 0) << "a segment of no length";

    const std::vector<Vector3> pieces{{0, 0, 0}, {2, 10, 0}, {4, 20, 0}};
    const struct {
        float height;
        int piece;
    } nearest[] = {{-5, 0}, {0, 0}, {4, 0}, {9, 0}, {10, 1}, {15, 1}, {19, 1}, {25, 2}};
    // The piece chosen is the highest one at or below the height, not the closest: 9 still gives
    // piece 0 although piece 1 stands at 10. Heights below the foot give 0 and heights above the
    // top give the last piece.
    for (const auto& c : nearest) EXPECT_EQ(TornadoMath::NearestPiece(pieces, c.height), c.piece) << c.height;
    EXPECT_EQ(TornadoMath::NearestPiece({}, 3), -1);
    // This is a projection onto the slanted segment, not a lookup by height: (6,4) · (2,10) = 52,
    // divided by the squared length 104, is 0.5, hence the midpoint (1, 5). Going by height alone
    // would give 0.4 and x = 0.8.
    const Vector3 onAxis = TornadoMath::AxisPoint(pieces, 0, {6, 4, 0});
    EXPECT_NEAR(onAxis.x, 1, 1e-4f);
    EXPECT_NEAR(onAxis.y, 5, 1e-4f);
    EXPECT_EQ(TornadoMath::AxisPoint(pieces, 2, {9, 30, 9}).x, 4) << "the top piece is its own axis point";
}

TEST_F(HazardsTest, TheSkeletonIsBuiltUpwardsAndSwaysTowardsTheChasePoint) {
    Jov::Tornado* tornado = MakeTornado();
    Step();
    ASSERT_TRUE(tornado->Built());
    ASSERT_EQ(tornado->skeletonPiecesArray.size(), 10u);
    // Pieces stand 5 units apart starting at 0, so index 3 is at 15 and the last of ten at 45.
    // Their z scale is set by the tornado, while x keeps the template's 2.
    EXPECT_FLOAT_EQ(tornado->skeletonPiecesArray[3]->position().y, 15);
    EXPECT_FLOAT_EQ(tornado->skeletonPiecesArray[3]->localScale().z, 2.5f);
    EXPECT_FLOAT_EQ(tornado->skeletonPiecesArray[3]->localScale().x, 2);

    StepSeconds(5);
    const Vector3 chase = tornado->chaseObj->transform().position();
    EXPECT_NEAR(chase.z, 50, 1) << "10 units a second towards the target";
    EXPECT_NEAR(Vector3::Distance(tornado->chaseRotateObj->transform().position(), chase), 300, 5);
    for (const auto& piece : tornado->skeletonPiecesArray) EXPECT_TRUE(Finite(piece->position()));
    // The bound is loose on purpose of the check: it proves a sway along +z without fixing how far
    // the springs have carried the top after 5 s.
    EXPECT_GT(tornado->skeletonPiecesArray.back()->position().z, 1) << "the top follows the chase point";
    EXPECT_FLOAT_EQ(tornado->skeletonPiecesArray.back()->position().y, 45) << "pieces keep their heights";
}

TEST_F(HazardsTest, ASkeletonWithoutMassOrPiecesStandsStillAndSaysSoOnce) {
    engine::LogCapture log;
    Jov::Tornado* massless = MakeTornado(10, 0);
    Jov::Tornado* single = MakeTornado(1, 1);
    // A second is many frames, so a count of 1 for each message shows that the warning is not
    // repeated per frame. Each tornado breaks one requirement, which keeps the two messages apart.
    StepSeconds(1);
    for (const auto& piece : massless->skeletonPiecesArray) EXPECT_EQ(piece->position().z, 0);
    EXPECT_FALSE(single->Built());
    EXPECT_EQ(log.Count("needs a mass above 0"), 1);
    EXPECT_EQ(log.Count("at least two pieces"), 1);
}

TEST_F(HazardsTest, FunnelParticlesAboveTheFunnelDieAndTheRestCircleTheAxis) {
    Jov::Tornado* tornado = MakeTornado();
    engine::GameObject* cloud = NewObject("Funnel");
    auto* system = cloud->Add<engine::ParticleSystem>();
    // With emission off, the particles set by hand below are the only ones, and the counts and
    // indices can be exact.
    system->playOnAwake = false;
    tornado->tornadoPSObj = cloud;
    auto* dust = cloud->Add<Jov::TornadoDust>();
    dust->groundPSObj = cloud;
    // The skeleton has to exist before particles are placed, because their height is judged
    // against it.
    Step(2);
    // Ten pieces of 5 units make a funnel 50 high. The first particle sits exactly on that limit
    // and survives, the second is 0.01 above it and dies, and the third is halfway up.
    system->SetParticles({{{5, 50, 0}, 10}, {{5, 50.01f, 0}, 10}, {{1, 25, 0}, 10}});
    Step();
    const auto& particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 2u) << "the one above the funnel's height is gone";
    // At height 25 of 50 the shape curve gives 0.2 + 0.8 * 0.5 = 0.6 of the top radius. The axis
    // there is piece 5, which stands at 5 * 5 = 25. The same 0.6 gives the size 0.6 * 35 + 10 =
    // 31.
    const float expected = (0.2f + 0.8f * 0.5f) * tornado->topRadius;
    const Vector3 axis = tornado->skeletonPiecesArray[5]->position();
    EXPECT_NEAR(std::hypot(particles[1].position.x - axis.x, particles[1].position.z - axis.z), expected, 0.2f);
    EXPECT_EQ(particles[1].position.y, 25);
    EXPECT_NEAR(particles[1].size, 0.6f * 35 + 10, 1e-3f);
}

TEST_F(HazardsTest, DebrisIsPulledOnlyWithinReachAndNeverByANonFiniteForce) {
    // A skeleton without springs stands still, so the reach is measured from a straight axis.
    Jov::Tornado* tornado = MakeTornado();
    tornado->k = 0;
    auto* data = NewObject("Data")->Add<Jov::TornadoData>();
    data->suctionForce = 10;
    data->liftForce = 5;
    data->rotationForce = 3;
    // Flat curves keep the forces from fading to zero with distance or height, so a missing force
    // can only mean that the body is out of reach.
    data->forceCurve = engine::Curve::Constant(0, 2, 1);
    data->forceLiftCurve = engine::Curve::Constant(0, 2, 1);
    const auto debrisAt = [this](Vector3 at) {
        engine::GameObject* object = NewObject("Debris");
        object->transform().setPosition(at);
        object->Add<engine::Rigidbody>()->useGravity = false;
        // The comma expression first stores the body in debrisRB and then returns it, so the
        // debris has its body before the next step runs.
        return object->Add<Jov::Debris>()->debrisRB = object->Get<engine::Rigidbody>(), object->Get<engine::Rigidbody>();
    };
    // The bodies must keep the distances they were given, or the pull itself would move them
    // during the measurement.
    engine::Physics::Test::SetIntegration(false);
    engine::Rigidbody* far = debrisAt({100, 5, 0});
    engine::Rigidbody* near = debrisAt({30, 5, 0});
    // On the axis the horizontal direction has zero length, so normalising it carelessly would put
    // NaN into the force; the finite check in the loop covers this case.
    engine::Rigidbody* onAxis = debrisAt({0, 5, 0});
    Step(3);
    // Forces logged during the three settling steps are dropped, and the counts below come from
    // the last 0.1 s alone.
    engine::Physics::Test::ClearForces();
    StepSeconds(0.1);
    int nearForces = 0, axisForces = 0;
    for (const auto& force : engine::Physics::Test::Forces()) {
        EXPECT_NE(force.body.get(), far) << "100 units from the axis is out of reach";
        EXPECT_TRUE(Finite(force.vector));
        if (force.body.get() == near) ++nearForces;
        if (force.body.get() == onAxis) ++axisForces;
    }
    EXPECT_GT(nearForces, 0);
    EXPECT_GT(axisForces, 0) << "on the axis the lift still acts";
}

TEST_F(HazardsTest, ABoltHasSixteenMainSegmentsThinBranchesAndNoPointLostToTheView) {
    const auto count = [](const std::vector<Jov::Lightning::Segment>& segments, bool branch) {
        int n = 0;
        for (const auto& s : segments) n += s.isBranch == branch;
        return n;
    };
    const Vector3 top{0, 230, 0};
    const Vector3 ground{0, 0, 0};
    // The last argument is the chance of a branch: 0 leaves exactly the 16 main segments, and 1
    // adds branches without changing that number.
    EXPECT_EQ(Jov::Lightning::BuildBolt(top, ground, {100, 100, 0}, 4, 60, 0).size(), 16u);
    const auto forked = Jov::Lightning::BuildBolt(top, ground, {100, 100, 0}, 4, 60, 1);
    EXPECT_EQ(count(forked, false), 16);
    EXPECT_GT(count(forked, true), 0);
    // Seen from straight below the first segment points at the viewer.
    for (const auto& s : Jov::Lightning::BuildBolt(top, ground, {0, -500, 0}, 4, 60, 0.8f))
        EXPECT_TRUE(Finite(s.start) && Finite(s.end));

    engine::GameObject* line = NewObject("Line");
    line->Add<engine::LineRenderer>();
    line->SetActive(false);
    engine::GameObject* boltTemplate = NewObject("Bolt");
    auto* lightning = boltTemplate->Add<Jov::Lightning>();
    lightning->lineRenderer = line;
    lightning->splitProbability = 1;
    boltTemplate->SetActive(false);
    auto* spawner = NewObject("Spawner")->Add<Jov::AddLightning>();
    spawner->lightningObj = boltTemplate;
    // The waits of 4.9 s and 0.2 s bracket the 5 s mark. The search runs below the spawner, so the
    // template, which stands elsewhere, is not counted.
    StepSeconds(4.9);
    EXPECT_EQ(spawner->gameObject().FindAllBelow<Jov::Lightning>().size(), 0u);
    StepSeconds(0.2);
    const auto bolts = spawner->gameObject().FindAllBelow<Jov::Lightning>();
    ASSERT_EQ(bolts.size(), 1u) << "the first bolt 5 s after the start";
    EXPECT_GE(spawner->timeUntilLightning, 2);
    EXPECT_LE(spawner->timeUntilLightning, 15);
    Step();
    for (const auto* renderer : bolts[0]->gameObject().FindAllBelow<engine::LineRenderer>())
        EXPECT_TRUE(renderer->startWidth() == 0.8f || renderer->startWidth() == 0.3f);
    // The next bolt comes at least 2 s after the first, so about 0.7 s after it the count can be 0
    // only because the old bolt has gone.
    StepSeconds(0.6);
    EXPECT_EQ(spawner->gameObject().FindAllBelow<Jov::Lightning>().size(), 0u) << "a bolt is gone after 0.5 s";
}

TEST_F(HazardsTest, ABlastEndsAfterFortySecondsWhateverItsDuration) {
    engine::GameObject* object = NewObject("Blast");
    auto* blast = object->Add<Jov::Nuclear_bomb>();
    blast->NukeDuration = 100;
    blast->LightPower_curve = engine::Curve::Linear(0, 1, 1, 0);
    blast->BlastLight = NewObject("Light")->Add<engine::Light>();
    // The object is destroyed during the test; this reference turns false then, whereas the raw
    // pointers would dangle.
    const engine::Ref<engine::GameObject> held(object);
    StepSeconds(20);
    // After 20 s of 100 the curve has fallen from 1 to 0.8, and 64 * 0.8 = 51.2.
    EXPECT_NEAR(blast->BlastLight->intensity, 64 * 0.8f, 0.5f);
    StepSeconds(20.5);
    EXPECT_FALSE(held) << "gone at 40 s, its light never at the curve's end";
}

TEST_F(HazardsTest, AShakingBuildingNeedsTwoFloorsAndAMassAndThenSways) {
    NewObject("Ground")->setTag(Jov::BuildingShaker::kGroundTag);
    engine::LogCapture log;
    auto* lonely = NewObject("OneFloor")->Add<Jov::BuildingShaker>();
    lonely->m = 1;
    lonely->floorArray = {&NewObject("Floor")->transform()};
    auto* building = NewObject("Tower")->Add<Jov::BuildingShaker>();
    building->m = 2;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* floor = NewObject("Floor");
        // Floors stand at heights 0, 3 and 6, with the top one pushed 1 unit aside so that the
        // springs have something to pull back.
        floor->transform().setPosition({i == 2 ? 1.0f : 0.0f, 3.0f * static_cast<float>(i), 0});
        building->floorArray.emplace_back(&floor->transform());
    }
    StepSeconds(1);
    EXPECT_EQ(log.Count("needs two floors"), 1);
    // The test sets neither value; with a mass of 2 the building arrives at 4 and 0.4 itself.
    EXPECT_FLOAT_EQ(building->k, 4);
    EXPECT_FLOAT_EQ(building->c, 0.4f);
    EXPECT_LT(building->floorArray[2]->position().x, 1) << "the top floor swings back";
    for (const auto& floor : building->floorArray) EXPECT_TRUE(Finite(floor->position()));
}

TEST_F(HazardsTest, ASaucerWaitsIdleUntilThePlayersTruckExists) {
    engine::GameObject* object = NewObject("Ufo");
    // The saucer has a body that could be pushed, so an empty force log shows that it is waiting
    // and not merely unable to move.
    object->Add<engine::Rigidbody>();
    auto* ufo = object->Add<Jov::Ufo>();
    engine::Physics::Test::ClearForces();
    StepSeconds(0.5);
    EXPECT_TRUE(engine::Physics::Test::Forces().empty());
    EXPECT_FALSE(ufo->truckController);
}

}  // namespace
