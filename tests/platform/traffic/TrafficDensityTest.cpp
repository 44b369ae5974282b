/*
 * Checks how the manager keeps the wanted number of cars active around a player. Each test puts a
 * player on a looped road, initialises a pool, and steps frame by frame while watching the active
 * count. Cars appear one a frame, go back to the pool when left too far behind, and are thinned
 * out gradually when the density drops. Hooks can supply the player late, refuse a density change
 * or hear each spawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/traffic/TrafficFixture.h"

namespace traffic_test {
namespace {

class TrafficDensityTest : public TrafficFixture {
protected:
    // On a loop 3.14 km round, at its first point, facing the way the traffic drives.
    engine::Transform& PlayerOnLoop() {
        // 314 points 10 m apart give a radius of about 500 m. The first point lies on the x axis,
        // where the loop runs towards +z, so the player needs no rotation.
        Road(Circle(kLoopPoints), true);
        engine::GameObject* player = NewObject("Player");
        player->transform().setPosition(Circle(kLoopPoints)[0]);
        return player->transform();
    }
    bool AheadWithinRange(int index, const engine::Transform& player) {
        const engine::Vector3 offset = PositionOf(index) - player.position();
        // 50 and 300 repeat the distances the fixture passes to Initialize, so change them
        // together. The positive dot product leaves out cars beside or behind the player.
        return offset.Magnitude() >= 50 && offset.Magnitude() <= 300 && engine::Vector3::Dot(offset, player.forward()) > 0;
    }
    static constexpr int kLoopPoints = 314;
};

TEST_F(TrafficDensityTest, FillsOneAFrameAheadOfThePlayerAndFollowsTheTarget) {
    engine::Transform& player = PlayerOnLoop();
    Initialize(&player, 10);
    ASSERT_EQ(manager->vehicles.size(), 10u);
    EXPECT_EQ(Active(), 0) << "the pool starts inactive";

    std::set<int> seen;
    int previous = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_LE(Active() - previous, 1) << "frame " << frame;
        previous = Active();
        for (int i = 0; i < 10; ++i) {
            // The insert succeeds only the first time a car is seen active, so its range is
            // checked in the frame it appears and not after it has driven on.
            if (Vehicle(i).gameObject().activeSelf() && seen.insert(i).second) {
                EXPECT_TRUE(AheadWithinRange(i, player)) << "vehicle " << i << " appeared at frame " << frame;
            }
        }
    }
    EXPECT_EQ(Active(), 10);

    // Left far behind: 400 m back along the loop, 389 m away.
    TrafficManager::Test::MoveAlong(*manager, 0, {kLoopPoints - 40, kLoopPoints - 39}, 0);
    // 40 points of 314 span about 0.8 radians, and the chord 2 * 500 * sin(0.4) is about 389 m,
    // beyond the 300 m limit.
    ASSERT_GT((PositionOf(0) - player.position()).Magnitude(), 300);
    Step();
    // The freed car may be placed again within the same frame, so being active is allowed as long
    // as it is back in range.
    EXPECT_FALSE(Vehicle(0).gameObject().activeSelf() && (PositionOf(0) - player.position()).Magnitude() > 300);
    EXPECT_EQ(Active(), 10) << "it went back to the pool and the density was made up again";

    manager->SetDensity(5);
    previous = Active();
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        // At most one car may leave a frame, so the five surplus cars need at least five of these
        // ten frames.
        EXPECT_GE(Active(), previous - 1);
        previous = Active();
    }
    EXPECT_EQ(Active(), 5);

    // The density filter decides whether a change goes ahead.
    manager->hooks.densityFilter = [](int count) { return count != 8; };
    manager->SetDensity(8);
    EXPECT_EQ(manager->Density(), 5);
    manager->SetDensity(50);
    EXPECT_EQ(manager->Density(), 10) << "clamped to the pool";
}

TEST_F(TrafficDensityTest, AnchorHookRunsUntilItSetsThePlayerAndDensityStartsTheFrameAfter) {
    engine::Transform& player = PlayerOnLoop();
    Initialize(nullptr, 3);
    int anchorCalls = 0;
    manager->hooks.playerAnchor = [&](TrafficManager& traffic) {
        if (++anchorCalls == 3) traffic.playerTransform = &player;
    };
    // A marker far from the player: a frame that got past the hook would overwrite it.
    manager->activeCameraPositions[0] = {5000, 0, 5000};

    Step(3);
    EXPECT_EQ(anchorCalls, 3);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(manager->activeCameraPositions[0], (engine::Vector3{5000, 0, 5000})) << "the frame ended after the hook";

    Step();
    EXPECT_EQ(anchorCalls, 3);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(manager->activeCameraPositions[0], player.position());
}

TEST_F(TrafficDensityTest, VehicleInitialisedHookHearsEverySpawn) {
    engine::Transform& player = PlayerOnLoop();
    Initialize(&player, 4);
    std::vector<int> initialised;
    manager->hooks.vehicleInitialised = [&](TrafficVehicle& vehicle) {
        EXPECT_TRUE(vehicle.gameObject().activeSelf());
        initialised.push_back(vehicle.index);
    };
    // Four spawns at one a frame leave two spare frames, in which a repeated call would show up as
    // an extra entry.
    Step(6);
    EXPECT_EQ(initialised, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace traffic_test
