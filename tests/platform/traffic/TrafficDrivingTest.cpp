/*
 * Checks how cars drive along waypoints: keeping their gap, obeying lights and speed limits,
 * choosing forks, blinking before turns and stopping once moved off the lane. Each test builds a
 * road, initialises the manager, then uses MoveAlong to give a car a route of waypoint indices and
 * a distance along it. Stepping runs at 60 frames a second, so the expected positions follow from
 * speed and time. Most tests pass no player, which keeps the density work from moving the cars
 * they placed.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "platform/traffic/TrafficFixture.h"

namespace traffic_test {
namespace {

using platform::traffic::TrafficLightPhase;

class TrafficDrivingTest : public TrafficFixture {
protected:
    // A straight road north; waypoint 6 (z = 60) is the stop line of approach 0 of a two-way junction.
    void RoadWithStopLine() {
        TrafficNetwork& road = Road(Straight(10), false);
        road.waypoints[6].stopLine = true;
        road.waypoints[6].intersection = 0;
        road.waypoints[6].approach = 0;
        // The stop line refers to this entry by its index, 0, so it has to be the network's first
        // intersection.
        road.intersections.push_back({{0, 1}});
    }
    // The route ends at waypoint 9 whatever the road's length, which suits the ten-point road
    // above.
    static std::vector<int> From(int first) {
        std::vector<int> chain;
        for (int i = first; i < 10; ++i) chain.push_back(i);
        return chain;
    }
};

TEST_F(TrafficDrivingTest, FollowersKeepTheirGapAndAllWaitAtARedStopLine) {
    RoadWithStopLine();
    Initialize(nullptr, 2);  // no player: no density work, the two placed cars drive alone
    TrafficManager::Test::ForcePhase(*manager, 0, 0, TrafficLightPhase::Red);
    // Car 0 starts at z = 30 and car 1 at z = 0, so both have room to drive before the stop line
    // at 60 holds the first.
    TrafficManager::Test::MoveAlong(*manager, 0, From(3), 0);
    TrafficManager::Test::MoveAlong(*manager, 1, From(0), 0);

    StepSeconds(4);
    EXPECT_NEAR(PositionOf(0).z, 60, 1e-3) << "held on the stop line";
    EXPECT_NEAR(PositionOf(1).z, 52, 1e-3) << "8 m behind the car ahead";
    EXPECT_TRUE(Vehicle(0).standing());
    EXPECT_TRUE(Vehicle(0).lights()->stopLights->activeSelf());

    TrafficManager::Test::ForcePhase(*manager, 0, 0, TrafficLightPhase::Yellow);
    StepSeconds(1);
    EXPECT_NEAR(PositionOf(0).z, 60, 1e-3) << "yellow holds a car that has not crossed";

    TrafficManager::Test::ForcePhase(*manager, 0, 0, TrafficLightPhase::Green);
    StepSeconds(1);
    EXPECT_GT(PositionOf(0).z, 70);
    EXPECT_FALSE(Vehicle(0).lights()->stopLights->activeSelf());
    EXPECT_NEAR(PositionOf(0).z - PositionOf(1).z, 8, 0.5) << "the follower moved off behind it";
}

TEST_F(TrafficDrivingTest, PhasesFollowTheGreenAndYellowTimes) {
    RoadWithStopLine();
    // Two seconds of green and one of yellow for each approach make a six-second cycle: approach 0
    // is green until 2 and yellow until 3, then approach 1 is green until 5 and yellow until 6.
    // With no vehicles, only the lights matter.
    Initialize(&NewObject("Player")->transform(), 0, 2, 1);
    const auto phase = [&](int approach) {
        // A loose waypoint naming the junction and approach is enough for the query; it belongs to
        // no road.
        TrafficWaypoint stop;
        stop.intersection = 0;
        stop.approach = approach;
        return manager->PhaseOf(stop);
    };
    struct Case {
        double at;
        TrafficLightPhase first, second;
    };
    constexpr TrafficLightPhase G = TrafficLightPhase::Green, Y = TrafficLightPhase::Yellow, R = TrafficLightPhase::Red;
    // The times fall inside a phase, away from its edges. 7.0 and 8.5 repeat 1.0 and 2.5 one cycle
    // later.
    const Case cases[] = {{1.0, G, R}, {2.5, Y, R}, {4.0, R, G}, {5.5, R, Y}, {7.0, G, R}, {8.5, Y, R}};
    int frames = 0;
    for (const Case& c : cases) {
        const int until = static_cast<int>(c.at * 60);
        // The case times count from the start, so only the difference is stepped: from 1.0 s to
        // 2.5 s that is 150 - 60 = 90 frames.
        Step(until - frames);
        frames = until;
        EXPECT_EQ(phase(0), c.first) << "at " << c.at << " s";
        EXPECT_EQ(phase(1), c.second) << "at " << c.at << " s";
    }
}

TEST_F(TrafficDrivingTest, SpeedIsTheLowerOfTopSpeedAndTheLimit) {
    TrafficNetwork& road = Road(Straight(30), false);
    for (TrafficWaypoint& waypoint : road.waypoints) waypoint.speedLimit = 36;  // 10 m/s
    Initialize(nullptr, 2);
    Vehicle(1).topSpeed = 18;  // 5 m/s
    TrafficManager::Test::MoveAlong(*manager, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    // Car 1 starts at z = 100, far enough ahead that the follow gap plays no part. In two seconds
    // it covers 10 m, while car 0 covers 20 m.
    TrafficManager::Test::MoveAlong(*manager, 1, {10, 11, 12, 13, 14, 15, 16, 17}, 0);
    StepSeconds(2);
    EXPECT_NEAR(PositionOf(0).z, 20, 0.2);
    EXPECT_NEAR(PositionOf(1).z, 110, 0.2);
}

TEST_F(TrafficDrivingTest, ForksAreTakenAtRandom) {
    TrafficNetwork& road = Road({{0, 0, 0}, {-50, 0, 50}, {50, 0, 50}}, false);
    // Replaces the single link that Road made, so that waypoint 0 leads to either side.
    road.waypoints[0].next = {1, 2};
    Initialize(nullptr, 1);
    // A fixed seed gives the same choices on every run, so seeing both sides does not depend on
    // luck.
    engine::Random::Seed(7);
    int left = 0, right = 0;
    for (int trial = 0; trial < 20; ++trial) {
        // The route holds just the fork itself, which leaves the branch for the manager to choose
        // in each trial.
        TrafficManager::Test::MoveAlong(*manager, 0, {0}, 0);
        Step();
        (PositionOf(0).x < 0 ? left : right)++;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(TrafficDrivingTest, BlinksTowardsATurnOverThirtyDegreesAtTwoHertz) {
    // North 100 m, then a sharp left (west), then a gentle bend of 20 degrees.
    Road({{0, 0, 0}, {0, 0, 100}, {-100, 0, 100}, {-200, 0, 100 + 36.4f}}, false);
    Initialize(nullptr, 1);
    TrafficManager::Test::MoveAlong(*manager, 0, {0, 1, 2, 3}, 0);
    auto& lights = *Vehicle(0).lights();

    int leftOnFrames = 0, switches = 0;
    bool wasOn = false;
    for (int frame = 0; frame < 120; ++frame) {  // 2 s, all before the corner
        Step();
        const bool on = lights.leftBlinker->activeSelf();
        leftOnFrames += on ? 1 : 0;
        // Counts each change of state, so one on-off cycle adds two: 2 s at 2 Hz gives 8. The
        // tolerance covers where in the cycle the count begins.
        switches += on != wasOn ? 1 : 0;
        wasOn = on;
        EXPECT_FALSE(lights.rightBlinker->activeSelf());
    }
    EXPECT_NEAR(leftOnFrames, 60, 2) << "on half the time";
    EXPECT_NEAR(switches, 8, 1) << "two on-off cycles a second";

    // The route starts at the corner and goes 20 m beyond it, so the next bend is the one of 20
    // degrees, under the threshold of thirty.
    TrafficManager::Test::MoveAlong(*manager, 0, {1, 2, 3}, 20);  // past the corner, before the gentle bend
    Step(30);
    EXPECT_FALSE(lights.leftBlinker->activeSelf());
    EXPECT_FALSE(lights.rightBlinker->activeSelf());
}

TEST_F(TrafficDrivingTest, ACarMovedOffItsLaneStaysWherePut) {
    Road(Straight(20), false);
    Initialize(nullptr, 1);
    TrafficManager::Test::MoveAlong(*manager, 0, From(0), 15);
    // One frame on the lane first, so the drop happens to a car that is already driving.
    Step();
    const engine::Vector3 dropped = PositionOf(0) + engine::Vector3{0, -10, 0};
    Vehicle(0).transform().setPosition(dropped);
    StepSeconds(2);
    EXPECT_EQ(PositionOf(0), dropped);
    EXPECT_FALSE(Vehicle(0).onRoad());
}

}  // namespace
}  // namespace traffic_test
