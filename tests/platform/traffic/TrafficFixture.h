/*
 * Gives the traffic tests a car template, a manager and helpers for building roads. The
 * constructor registers the template and creates the manager; a test then adds its roads, calls
 * Initialize to fill the pool from that template, and steps the engine. Vehicle, PositionOf and
 * Active read the pool afterwards. Road returns its network by reference, so a test can add stop
 * lines, limits or forks before Initialize.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficNetwork.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/traffic/TrafficVehicleLights.h"
#include "support/EngineTest.h"

namespace traffic_test {

using platform::traffic::TrafficManager;
using platform::traffic::TrafficNetwork;
using platform::traffic::TrafficVehicle;
using platform::traffic::TrafficWaypoint;

// A car template with every light, and a manager on its "TrafficManager" object.
class TrafficFixture : public testing_support::EngineTest {
protected:
    static constexpr int kTrafficLayer = 10;

    TrafficFixture() {
        // Registered under the same name that Initialize loads, so the two strings must stay
        // equal.
        engine::BuiltIn::RegisterTemplate("TrafficTest/Car", [] {
            engine::GameObject* car = engine::GameObject::Create("Car");
            auto* vehicle = car->Add<TrafficVehicle>();
            vehicle->ownLayer = kTrafficLayer;
            // Layer 3 stands for the player, apart from the traffic's own layer 10. The crash
            // tests put their obstacle on 3 to be taken for the player's truck.
            vehicle->playerLayers = engine::LayerMask::Of(3);
            auto* lights = car->Add<platform::traffic::TrafficVehicleLights>();
            const auto light = [car](const char* name) {
                engine::GameObject* object = engine::GameObject::Create(name, car);
                // Lights start off, so a test that finds one active knows that the traffic code
                // switched it on.
                object->SetActive(false);
                return engine::Ref<engine::GameObject>(object);
            };
            lights->frontLights = light("Front");
            lights->rearLights = light("Rear");
            lights->stopLights = light("Stop");
            lights->leftBlinker = light("Left");
            lights->rightBlinker = light("Right");
            return car;
        });
        manager = NewObject("TrafficManager")->Add<TrafficManager>();
    }

    // Waypoints each leading to the next (the last to the first when looped).
    TrafficNetwork& Road(const std::vector<engine::Vector3>& points, bool looped) {
        // The links count from 0 within each network, while the routes given to MoveAlong run on
        // across roads: after a first road of three points, the second begins at 3.
        auto* network = NewObject("Road")->Add<TrafficNetwork>();
        for (std::size_t i = 0; i < points.size(); ++i) {
            TrafficWaypoint waypoint;
            waypoint.position = points[i];
            // With three points the links are 0 to 1 and 1 to 2; the remainder sends 2 back to 0
            // when looped. Otherwise the last point keeps no successor and the road ends there.
            if (i + 1 < points.size() || looped) waypoint.next = {static_cast<int>((i + 1) % points.size())};
            network->waypoints.push_back(waypoint);
        }
        return *network;
    }
    // A circle of `count` points 10 m apart around the origin, driven anticlockwise seen from above.
    static std::vector<engine::Vector3> Circle(int count) {
        // The circumference is 10 m for each point, so the radius is that length divided by two
        // pi: 314 points give about 500 m.
        const float radius = 10.0f * static_cast<float>(count) / (2 * std::numbers::pi_v<float>);
        std::vector<engine::Vector3> points;
        for (int i = 0; i < count; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
            points.push_back({radius * std::cos(angle), 0, radius * std::sin(angle)});
        }
        return points;
    }
    static std::vector<engine::Vector3> Straight(int count) {
        std::vector<engine::Vector3> points;
        for (int i = 0; i < count; ++i) points.push_back({0, 0, 10.0f * static_cast<float>(i)});
        return points;
    }

    void Initialize(engine::Transform* player, int vehicles, float green = 10, float yellow = 2) {
        // 50 and 300 are the nearest and farthest distances in metres at which cars are placed
        // around the player.
        manager->Initialize(player, vehicles, {engine::BuiltIn::Load("TrafficTest/Car")}, 50, 300, green, yellow);
    }
    // Needs Initialize to have run and an index below the pool size, as the access is not
    // bounds-checked.
    TrafficVehicle& Vehicle(int index) { return *manager->vehicles[static_cast<std::size_t>(index)]; }
    engine::Vector3 PositionOf(int index) { return Vehicle(index).transform().position(); }
    int Active() { return TrafficManager::Test::ActiveCount(*manager); }

    // Belongs to the running engine, so a test that restarts the runtime has to create a new
    // manager and assign it here.
    TrafficManager* manager = nullptr;
};

}  // namespace traffic_test
