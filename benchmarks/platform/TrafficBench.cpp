// One traffic frame with 40 vehicles on the road, over a small and a ten times larger road network. The density
// search and the grid read only the cells around the player, so the two should cost about the same. Compare in
// one run: BM_TrafficFrame40Vehicles/20000 / BM_TrafficFrame40Vehicles/2000
//
// One traffic frame with N cars on a loop road against a plain loop of N cars following the same waypoints, for
// N = 10, 100 and 1,000: BM_TrafficScale/N / BM_PlainWaypointLoop/N, and BM_TrafficScale/1000 /
// BM_TrafficScale/100 for how close to linear the traffic grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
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

// The car template, with the log switched off as after start-up.
void RegisterCar() {
    engine::Log::SetEnabled(false);
    engine::BuiltIn::RegisterTemplate("TrafficBench/Car", [] {
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->Add<platform::traffic::TrafficVehicle>();
        return car;
    });
}

void BM_TrafficFrame40Vehicles(benchmark::State& state) {
    RegisterCar();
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

// The loop for N cars: 5 m a waypoint and thirty metres of road a car, so the half ahead of the player at its
// centre holds every car with room to spawn.
int LoopWaypointsFor(int cars) { return std::max(400, 6 * cars); }
float LoopRadius(int waypoints) { return kSpacing * static_cast<float>(waypoints) / (2 * std::numbers::pi_v<float>); }

void BM_PlainWaypointLoop(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    const int count = LoopWaypointsFor(cars);
    const float radius = LoopRadius(count);
    std::vector<engine::Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(angle), 0, radius * std::sin(angle)});
    }
    struct Car {
        engine::Vector3 position;
        int next;
    };
    std::vector<Car> fleet;
    for (int c = 0; c < cars; ++c) {
        const int at = c * count / cars;
        fleet.push_back({points[static_cast<std::size_t>(at)], (at + 1) % count});
    }
    const float step = 60 / 3.6f / 60;  // 60 km/h for a 60 Hz frame
    for (auto _ : state) {
        for (Car& car : fleet) {
            float travel = step;
            while (travel > 0) {
                const engine::Vector3 target = points[static_cast<std::size_t>(car.next)];
                const float to = engine::Vector3::Distance(car.position, target);
                if (travel < to) {
                    car.position = engine::Vector3::MoveTowards(car.position, target, travel);
                    break;
                }
                travel -= to;
                car.position = target;
                car.next = (car.next + 1) % count;
            }
        }
        benchmark::DoNotOptimize(fleet.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainWaypointLoop)->Arg(10)->Arg(100)->Arg(1000);

void BM_TrafficScale(benchmark::State& state) {
    RegisterCar();
    engine::Runtime runtime;
    const int cars = static_cast<int>(state.range(0));
    const int waypoints = LoopWaypointsFor(cars);
    Loop(waypoints);
    engine::GameObject* player = engine::GameObject::Create("Player");
    auto* manager = engine::GameObject::Create("TrafficManager")->Add<TrafficManager>();
    manager->Initialize(&player->transform(), cars, {engine::BuiltIn::Load("TrafficBench/Car")}, 0,
                        2 * LoopRadius(waypoints), 10, 2);
    manager->SetDensity(cars);
    runtime.StepUntil([&] { return TrafficManager::Test::ActiveCount(*manager) == cars; }, 4 * cars + 100);
    if (TrafficManager::Test::ActiveCount(*manager) != cars) state.SkipWithError("the loop should hold every car");
    // The steady frame of a full road: every car drives and the density is checked; the cost of a spawn search
    // grows with the road's waypoints, not its cars, and is timed by BM_TrafficFrame40Vehicles.
    for (auto _ : state) runtime.Step(1.0 / 60);
    state.counters["active"] = TrafficManager::Test::ActiveCount(*manager);
}
BENCHMARK(BM_TrafficScale)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
