/*
 * Checks how traffic cars react to touching another car, a player-layer body or an unrelated body.
 * Tests build two crossing roads, place cars with MoveAlong so that they overlap at the origin,
 * then step the engine and compare positions. Crashes arrive through the manager's onCrash
 * listener, which fills one shared list of index pairs. The last test swaps the built-in reaction
 * for a hook and shows that neither the crash event nor the stand follows.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "platform/traffic/TrafficFixture.h"

namespace traffic_test {
namespace {

class TrafficCrashTest : public TrafficFixture {
protected:
    // Two roads crossing at the origin: 0 -> 1 -> 2 northwards, 3 -> 4 -> 5 eastwards (1 and 4 meet there).
    void Crossing() {
        TrafficNetwork& north = Road({{0, 0, -20}, {0, 0, 0}, {0, 0, 40}}, false);
        TrafficNetwork& east = Road({{-20, 0, 0}, {0, 0, 0}, {40, 0, 0}}, false);
        (void)north;
        (void)east;
        // Without a player no density work runs, so the two pooled cars move only where a test
        // places them.
        Initialize(nullptr, 2);
        manager->onCrash.AddListener([this](int a, int b) { crashes.emplace_back(a, b); });
    }
    // Nothing here sets a position, so the layer is what varies between cases. Layer 3 is the one
    // the fixture's car template lists in playerLayers.
    engine::GameObject& Obstacle(int layer) {
        engine::GameObject* object = NewObject("Obstacle");
        object->setLayer(layer);
        object->Add<engine::BoxCollider>()->size = {2, 2, 2};
        object->Add<engine::Rigidbody>()->kinematic = true;
        return *object;
    }

    std::vector<std::pair<int, int>> crashes;
};

TEST_F(TrafficCrashTest, TwoCarsMeetingRaiseOneCrashAndStandFiveSeconds) {
    Crossing();
    // The last argument is the distance in metres along the route. Starting at z = -20 and going
    // 20 m puts the car on the origin, where the other car also lands from x = -20.
    TrafficManager::Test::MoveAlong(*manager, 0, {0, 1, 2}, 20);
    TrafficManager::Test::MoveAlong(*manager, 1, {3, 4, 5}, 20);
    Step(2);  // the first physics step sees them overlap
    EXPECT_EQ(crashes, (std::vector<std::pair<int, int>>{{0, 1}}));
    const engine::Vector3 first = PositionOf(0), second = PositionOf(1);

    // 4.8 s ends just short of the five-second stand, and the further 0.4 s brings the total to
    // 5.2 s, past it.
    StepSeconds(4.8);
    EXPECT_EQ(PositionOf(0), first);
    EXPECT_EQ(PositionOf(1), second);
    StepSeconds(0.4);
    EXPECT_GT(PositionOf(0).z, first.z);
    EXPECT_GT(PositionOf(1).x, second.x);
    EXPECT_EQ(crashes.size(), 1u) << "still touching is no new crash";
}

TEST_F(TrafficCrashTest, WhatACarHitsDecidesTheCrash) {
    struct Case {
        const char* name;
        int layer;
        // A second index of -1 means that the body hit was no traffic car.
        std::vector<std::pair<int, int>> crashes;
        bool stands;
    };
    const Case cases[] = {
        {"the player's truck", 3, {{0, -1}}, true},
        {"a body on another layer", 4, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crashes.clear();
        Crossing();
        TrafficManager::Test::MoveAlong(*manager, 0, {0, 1, 2}, 20);
        engine::GameObject& obstacle = Obstacle(c.layer);
        Step(2);
        EXPECT_EQ(crashes, c.crashes);
        // Taken after the contact, so one second without movement shows a stand and not a car that
        // has yet to start.
        const engine::Vector3 before = PositionOf(0);
        StepSeconds(1);
        EXPECT_EQ(PositionOf(0) == before, c.stands);
        engine::World::DestroyNow(&obstacle);
        engine::World::DestroyNow(manager->trafficHolder.get());
    }
}

TEST_F(TrafficCrashTest, CollisionHookReplacesTheReaction) {
    Crossing();
    std::vector<std::pair<int, std::string>> heard;
    manager->hooks.collision = [&](TrafficVehicle& vehicle, const engine::Contact& contact) {
        heard.emplace_back(vehicle.index, contact.gameObject->name());
    };
    TrafficManager::Test::MoveAlong(*manager, 0, {0, 1, 2}, 20);
    TrafficManager::Test::MoveAlong(*manager, 1, {3, 4, 5}, 20);
    const engine::Vector3 before = PositionOf(0);
    // Raises the contact directly, with no physics step, so the list holds exactly one report for
    // each car.
    TrafficManager::Test::RaiseCollision(*Vehicle(0).gameObject().Get<engine::Collider>(),
                                         *Vehicle(1).gameObject().Get<engine::Collider>());
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{0, "Car"}, {1, "Car"}}));
    EXPECT_TRUE(crashes.empty());
    Step(2);
    EXPECT_NE(PositionOf(0), before) << "no stand without the kit's reaction";
}

}  // namespace
}  // namespace traffic_test
