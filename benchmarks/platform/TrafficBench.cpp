// One traffic frame with 40 vehicles on the road, over a small and a ten times larger road network. The density
// search and the grid read only the cells around the player, so the two should cost about the same. Compare in
// one run: BM_TrafficFrame40Vehicles/20000 / BM_TrafficFrame40Vehicles/2000
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficNetwork.h"
#include "platform/traffic/TrafficVehicle.h"

namespace {

using platform::traffic::TrafficManager;

constexpr int kVehicles = 40;
constexpr float kSpacing = 5;

// A loop of waypoints 5 m apart: the larger network is a larger loop, as dense as the small one.
void Loop(int count) {
    auto* network = engine::GameObject::Create("Road")->Add<platform::traffic::TrafficNetwork>();
    const float radius = kSpacing * static_cast<float>(count) / (2 * std::numbers::pi_v<float>);
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        platform::traffic::TrafficWaypoint waypoint;
        waypoint.position = {radius * std::cos(angle), 0, radius * std::sin(angle)};
        waypoint.next = {(i + 1) % count};
        network->waypoints.push_back(waypoint);
    }
}

void BM_TrafficFrame40Vehicles(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::BuiltIn::RegisterTemplate("TrafficBench/Car", [] {
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->Add<platform::traffic::TrafficVehicle>();
        return car;
    });
    engine::Runtime runtime;
    const int waypoints = static_cast<int>(state.range(0));
    Loop(waypoints);
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->transform().setPosition({kSpacing * static_cast<float>(waypoints) / (2 * std::numbers::pi_v<float>), 0, 0});
    auto* manager = engine::GameObject::Create("TrafficManager")->Add<TrafficManager>();
    manager->Initialize(&player->transform(), kVehicles + 1, {engine::BuiltIn::Load("TrafficBench/Car")}, 50, 600, 10,
                        2);
    manager->SetDensity(kVehicles);
    runtime.StepUntil([&] { return TrafficManager::Test::ActiveCount(*manager) == kVehicles; }, 1000);
    // Every other frame asks for one vehicle more, so it searches for a place to spawn one; the frame after
    // gives one back.
    bool more = false;
    for (auto _ : state) {
        more = !more;
        manager->SetDensity(more ? kVehicles + 1 : kVehicles);
        runtime.Step(1.0 / 60);
    }
    state.counters["active"] = TrafficManager::Test::ActiveCount(*manager);
}
BENCHMARK(BM_TrafficFrame40Vehicles)->Arg(2000)->Arg(20000);

}  // namespace
