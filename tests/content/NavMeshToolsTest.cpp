#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/MissionManager.h"
#include "gameplay/NavMeshFixer.h"
#include "gameplay/TestNavMesh.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshLink.h"
#include "support/EngineTest.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::Vector3;
using platform::navigation::NavMesh;
using platform::navigation::NavMeshPath;

class NavMeshToolsTest : public testing_support::EngineTest {
protected:
    NavMeshToolsTest() {
        engine::Layers::SetName(0, "Default");
        engine::Layers::SetName(11, "NavMesh");
    }
    // The path finder is static and would otherwise go on answering queries in tests that run
    // later.
    ~NavMeshToolsTest() override { NavMesh::Test::SetPathFinder({}); }

    engine::Ref<engine::Transform> Point(const char* name, Vector3 at) {
        GameObject* point = NewObject(name);
        point->transform().setPosition(at);
        return &point->transform();
    }

    GameObject* Ground(const char* name, Vector3 at, int layer = 0) {
        GameObject* ground = NewObject(name);
        ground->setLayer(layer);
        ground->transform().setPosition(at);
        // The box is one unit high, so a ground centred at y -0.5 has its top at exactly 0, level
        // with the points tested above it.
        ground->Add<engine::BoxCollider>()->size = {100, 1, 100};
        return ground;
    }
};

// Berlin lies in map part (1, 1): its point at local (0, 0, 0) is at (-56000, 0, 42000) in the world and is
// tested at a quarter of that, over the navigation mesh; its point 4000 units east is tested over a plain road.
TEST_F(NavMeshToolsTest, ThePointCheckLeavesOnOnlyTheMarkersOffTheNavigationMesh) {
    auto* missions = NewObject("Missions")->Add<Jov::MissionManager>();
    missions->cityReferenceList = {{M::CityType::Berlin, {1, 1}}};
    Jov::CityMissionReference berlin;
    berlin.cityType = M::CityType::Berlin;
    berlin.truckSpawnPointList = {Point("TruckSpawn", {0, 0, 0})};
    berlin.characterSpawnPointList = {Point("CharacterSpawn", {4000, 0, 0})};
    missions->cityMissionReferenceList = {berlin};
    Jov::VillageMissionReference nowhere;  // a village with no map part
    nowhere.truckSpawnPointList = {Point("VillageSpawn", {0, 0, 0})};
    missions->villageMissionReferenceList = {nowhere};
    // A quarter of (-56000, 0, 42000) is (-14000, 0, 10500), the middle of this slab. The
    // character point is at (-56000 + 4000) / 4 = -13000, the middle of the road. The slabs reach
    // only 50 units each way, so neither point can hit the other's ground.
    Ground("NAVMESH_Berlin", {-14000, -0.5f, 10500}, 11);
    Ground("Road", {-13000, -0.5f, 10500});

    GameObject* root = missions->PointCheckForNavMesh();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Point Check - Remove");
    ASSERT_EQ(root->ChildCount(), 2u) << "the village without a map part is skipped";
    GameObject* onMesh = root->Child(0);
    GameObject* offMesh = root->Child(1);
    EXPECT_EQ(onMesh->name(), "Berlin TruckSpawn");
    EXPECT_EQ(offMesh->name(), "Berlin CharacterSpawn");
    // The marker keeps its full-size place as its local position, and the quarter scale comes from
    // the root above it.
    EXPECT_EQ(onMesh->transform().localPosition(), (Vector3{-56000, 0, 42000}));
    EXPECT_EQ(onMesh->transform().position(), (Vector3{-14000, 0, 10500}));
    EXPECT_FALSE(onMesh->activeSelf());
    EXPECT_TRUE(offMesh->activeSelf()) << "the road under it is no navigation mesh";
    // The truck point is tested before the character point, so the hit left in the manager is the
    // character's, on the road.
    EXPECT_EQ(missions->rayHit.transform->gameObject().name(), "Road");
}

TEST_F(NavMeshToolsTest, TheMissionTestCopiesEachVillagesDropPointsToItsMediumOnes) {
    auto* missions = NewObject("Missions")->Add<Jov::MissionManager>();
    Jov::VillageMissionReference village;
    village.trailerDropPointList = {Point("Drop", {1, 2, 3})};
    village.trailerMediumDropPointList = {Point("Old", {0, 0, 0})};
    missions->villageMissionReferenceList = {village};
    missions->Test();
    // Read back from the manager, since its list holds copies and the local village is unchanged
    // by the call. The old medium point must be gone: the list is replaced, not added to.
    EXPECT_EQ(missions->villageMissionReferenceList[0].trailerMediumDropPointList, village.trailerDropPointList);
}

TEST_F(NavMeshToolsTest, JumpPointsAreLinkedByNumberAndAnInPointWithoutPartnerIsReportedEveryTime) {
    GameObject* parent = NewObject("JumpPoints");
    auto* fixer = parent->Add<Jov::NavMeshFixer>();
    for (const char* name : {"JumpPoint3_in", "JumpPoint3_out", "JumpPoint4_in", "Signpost"})
        GameObject::Create(name, parent);
    // Uses a non-fatal check and may return null, because gtest's fatal checks can't be used in a
    // function that returns a value; the caller asserts on the pointers instead.
    const auto linkOn = [&](const char* name) {
        const auto links = parent->ChildNamed(name)->GetAll<platform::navigation::NavMeshLink>();
        EXPECT_EQ(links.size(), 1u) << name;
        return links.empty() ? nullptr : links.front();
    };
    // The second round guards against piling up: still three collected points, one missing number
    // and one link on each in point. Clearing the log makes sure the message found belongs to the
    // current round.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        log().Clear();
        fixer->NavMeshPointAdd();
        fixer->NavMeshFix();
        EXPECT_EQ(fixer->Allnavmesh.size(), 3u);
        EXPECT_TRUE(log().Contains("Null JumpPoint4_out"));
        EXPECT_EQ(fixer->navmeshDifferent, std::vector<int>{4});
        const auto* three = linkOn("JumpPoint3_in");
        const auto* four = linkOn("JumpPoint4_in");
        ASSERT_TRUE(three && four);
        EXPECT_EQ(three->endTransform.get(), &parent->ChildNamed("JumpPoint3_out")->transform());
        EXPECT_FALSE(four->endTransform);
        EXPECT_EQ(three->startTransform.get(), &parent->ChildNamed("JumpPoint3_in")->transform());
    }
}

// The path finder answers every query with the corners given.
void AnswerWith(std::vector<Vector3> (*corners)(Vector3 from)) {
    NavMesh::Test::SetPathFinder([corners](Vector3 from, Vector3, int, NavMeshPath& path) {
        path.corners = corners(from);
        path.status = platform::navigation::NavMeshPathStatus::Partial;
    });
}

class PathTestFixture : public NavMeshToolsTest {
protected:
    Jov::TestNavMesh* Tester() {
        target = NewObject("Target");
        target->transform().setPosition({0, 0, 1000});
        GameObject* cubee = NewObject("Cubee");
        // The template is disabled as well as inactive, so it doesn't search for a path itself and
        // is not counted among the testers at work.
        cubee->Add<Jov::TestNavMesh>()->setEnabled(false);
        cubee->SetActive(false);
        auto* tester = NewObject("Tester")->Add<Jov::TestNavMesh>();
        tester->cubee = cubee;
        tester->minDistance = 5;
        tester->SetTarget(&target->transform());
        return tester;
    }
    // The testers at work, the template left out.
    static int Testers() {
        int count = 0;
        for (auto* tester : engine::World::FindAll<Jov::TestNavMesh>()) count += tester->enabled() ? 1 : 0;
        return count;
    }
    GameObject* target = nullptr;
};

TEST_F(PathTestFixture, APathOfOneCornerAddsNothingAndNeverLogs) {
    AnswerWith([](Vector3 from) { return std::vector<Vector3>{from}; });
    auto* tester = Tester();
    StepSeconds(3);
    EXPECT_EQ(tester->Distance, 0.f);
    EXPECT_FALSE(log().Contains(" -> Target"));
    EXPECT_EQ(Testers(), 1);
}

TEST_F(PathTestFixture, AHelperWhosePathGetsNoFurtherEndsTheChain) {
    // Every query ends at z 40, wherever it starts, while the target is at z 1000. The first path
    // is 40 long and leads to one helper; the helper's path ends at the same point, so nothing is
    // gained and no second helper follows.
    AnswerWith([](Vector3) { return std::vector<Vector3>{{0, 0, 0}, {0, 0, 40}}; });
    Tester();
    StepSeconds(10);
    EXPECT_TRUE(log().Contains("Tester -> Target :  40"));
    EXPECT_EQ(Testers(), 2) << "one helper at the dead end, and no more";
    EXPECT_TRUE(log().Contains("the path gets no further"));
}

TEST_F(PathTestFixture, AChainThatKeepsGoingShortOfItsTargetStopsAtItsLongestLength) {
    AnswerWith([](Vector3 from) { return std::vector<Vector3>{from, from + Vector3{0, 0, 10}}; });
    // From z -5000 to the target at z 1000 would take 600 pieces of ten units. Each helper does
    // get further, so only the length limit can end this chain.
    Tester()->transform().setPosition({0, 0, -5000});
    // The time allowed grows with the limit, so a changed kMaxChain needs no change here. The
    // count below is the limit plus the first tester.
    StepSeconds(2.5 * Jov::TestNavMesh::kMaxChain);
    EXPECT_EQ(Testers(), Jov::TestNavMesh::kMaxChain + 1);
    EXPECT_TRUE(log().Contains("helpers in a chain"));
}

}  // namespace
