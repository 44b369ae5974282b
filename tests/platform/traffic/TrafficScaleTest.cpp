#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "platform/traffic/TrafficFixture.h"

namespace traffic_scale_test {

using traffic_test::TrafficManager;
using traffic_test::TrafficVehicle;
using traffic_test::TrafficWaypoint;

// The look-ups near a car as the kit first did them, by reading every car driving: the reference the kit's
// indexed look-ups must agree with exactly.
float ScannedGapAhead(const TrafficManager& manager, const TrafficVehicle& self) {
    const auto& waypoints = manager.Waypoints();
    const auto at = [&waypoints](int index) { return waypoints[static_cast<std::size_t>(index)].position; };
    const TrafficManager::Test::Lane lane = TrafficManager::Test::LaneOf(self);
    const std::deque<int>& route = *lane.route;
    if (route.empty()) return std::numeric_limits<float>::infinity();
    constexpr float kLookAhead = TrafficVehicle::kFollowGap + 2;
    const float toTarget = engine::Vector3::Distance(lane.position, at(route.front()));
    float gap = std::numeric_limits<float>::infinity();
    const std::vector<int> ahead(route.begin(), route.end());
    for (const TrafficVehicle* other : TrafficManager::Test::DrivingNow(manager)) {
        const TrafficManager::Test::Lane them = TrafficManager::Test::LaneOf(*other);
        if (other == &self || !them.onRoad || them.route->empty()) continue;
        // Most cars are far off this car's route: they are passed over before any distance is taken.
        if (them.from != lane.from && std::find(ahead.begin(), ahead.end(), them.from) == ahead.end()) continue;
        if (them.from == lane.from && them.route->front() == route.front()) {
            const float otherToTarget = engine::Vector3::Distance(them.position, at(route.front()));
            if (otherToTarget < toTarget || (otherToTarget == toTarget && other->index < self.index))
                gap = std::min(gap, toTarget - otherToTarget);
            continue;
        }
        float along = toTarget;
        for (std::size_t k = 0; k < route.size() && along <= kLookAhead; ++k) {
            const bool sameWay = k + 1 >= route.size() || them.route->front() == route[k + 1];
            if (them.from == route[k] && sameWay) {
                gap = std::min(gap, along + engine::Vector3::Distance(at(route[k]), them.position));
                break;
            }
            if (k + 1 < route.size()) along += engine::Vector3::Distance(at(route[k]), at(route[k + 1]));
        }
    }
    return gap;
}

bool ScannedIsFree(const TrafficManager& manager, engine::Vector3 point) {
    const float gapSqr = TrafficVehicle::kFollowGap * TrafficVehicle::kFollowGap;
    for (const TrafficVehicle* vehicle : TrafficManager::Test::DrivingNow(manager))
        if ((vehicle->transform().position() - point).SqrMagnitude() < gapSqr) return false;
    return true;
}

int CarOf(const engine::Collider* collider) {
    const auto* car = collider ? collider->gameObject().FindAbove<TrafficVehicle>() : nullptr;
    return car ? car->index : -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderSanitizers = true;
#elif defined(__has_feature)
constexpr bool kUnderSanitizers = __has_feature(address_sanitizer);
#else
constexpr bool kUnderSanitizers = false;
#endif

class TrafficScaleTest : public traffic_test::TrafficFixture {
protected:
    // The checked build drives a quarter of the cars for a third of the time: the scan it is compared with
    // grows with the square of the cars, and under the sanitizers a full minute of 1,000 outlasts the test's
    // time limit. The fill, the merges and the contacts still happen; the plain build keeps the full size.
    static constexpr int kCars = kUnderSanitizers ? 250 : 1000;
    static constexpr double kSeconds = kUnderSanitizers ? 20 : 60;
    static constexpr int kWaypoints = 2400;
    // Frames of 50 ms with one physics step each keep the minute to 1,200 frames: the pool fills one car a frame.
    static constexpr double kFrame = 1.0 / 20;

    // What one run showed: every car's position after every frame, and every touch a car heard.
    struct Run {
        std::vector<std::vector<engine::Vector3>> positions;
        std::vector<std::tuple<int, int, int>> contacts;  // frame, the car, the car it touched (-1: other)
        // The physics' solid pairs after every frame, in the order it found them.
        std::vector<std::tuple<int, int, int>> touching;
        int mostDriving = 0;
    };

    // A 24 km loop 10 m a waypoint around the player, forking every 30th waypoint into a lane that skips one
    // and merges again, with the stop lines of one two-way junction every 200th, filled with 1,000 cars and
    // driven for a minute.
    Run Drive(bool scanned) {
        engine::Random::Seed(81);
        engine::Time::setFixedStep(kFrame);
        auto& road = Road(Circle(kWaypoints), true);
        road.intersections.push_back({{0, 1}});
        for (int i = 0; i < kWaypoints; ++i) {
            TrafficWaypoint& waypoint = road.waypoints[static_cast<std::size_t>(i)];
            if (i % 30 == 0) waypoint.next.push_back((i + 2) % kWaypoints);
            if (i % 200 == 100) {
                waypoint.stopLine = true;
                waypoint.intersection = 0;
                waypoint.approach = (i / 200) % 2;
            }
            if (i % 7 == 0) waypoint.speedLimit = 40;
        }
        engine::GameObject* player = NewObject("Player");
        manager->Initialize(&player->transform(), kCars, {engine::BuiltIn::Load("TrafficTest/Car")}, 0, 5000, 10, 2);
        Run run;
        int frame = 0;
        manager->hooks.collision = [&run, &frame](TrafficVehicle& vehicle, const engine::Contact& contact) {
            const auto* other = contact.gameObject ? contact.gameObject->FindAbove<TrafficVehicle>() : nullptr;
            run.contacts.emplace_back(frame, vehicle.index, other ? other->index : -1);
            vehicle.ReactToCollision(contact);
        };
        engine::PhysicsSystem::Current().everyMovingPair = scanned;
        if (scanned)
            TrafficManager::Test::ReplaceLookups(
                *manager, [this](const TrafficVehicle& v) { return ScannedGapAhead(*manager, v); },
                [this](engine::Vector3 point) { return ScannedIsFree(*manager, point); });
        for (frame = 0; frame < static_cast<int>(kSeconds / kFrame); ++frame) {
            runtime().Step(kFrame);
            std::vector<engine::Vector3>& now = run.positions.emplace_back();
            for (const auto& vehicle : manager->vehicles) now.push_back(vehicle->transform().position());
            for (const auto& touch : engine::Physics::Test::Contacts())
                run.touching.emplace_back(frame, CarOf(touch.a.get()), CarOf(touch.b.get()));
            run.mostDriving = std::max(run.mostDriving, Active());
        }
        return run;
    }
};

TEST_F(TrafficScaleTest, AMinuteOfAThousandCarsDrivesAsTheScanOfEveryCarDrivesIt) {
    const Run indexed = Drive(false);
    RestartRuntime();
    manager = NewObject("TrafficManager")->Add<TrafficManager>();
    const Run scanned = Drive(true);

    EXPECT_EQ(indexed.mostDriving, kCars);
    ASSERT_EQ(indexed.positions.size(), scanned.positions.size());
    for (std::size_t frame = 0; frame < indexed.positions.size(); ++frame) {
        ASSERT_EQ(indexed.positions[frame].size(), scanned.positions[frame].size());
        for (std::size_t car = 0; car < indexed.positions[frame].size(); ++car) {
            const engine::Vector3 a = indexed.positions[frame][car], b = scanned.positions[frame][car];
            ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << "car " << car << " at frame " << frame;
        }
    }
    EXPECT_EQ(indexed.contacts, scanned.contacts);
    EXPECT_EQ(indexed.touching, scanned.touching);
    EXPECT_FALSE(indexed.touching.empty());
    EXPECT_FALSE(indexed.contacts.empty()) << "the merges should bring some cars together";
}

}  // namespace traffic_scale_test
