// One physics step against a plain loop of box tests. Compare in one run:
//   BM_PhysicsStep5kStaticColliders50Bodies / BM_PlainBoxLoop5kBy50
//   BM_PhysicsStep1000MovingBodies / BM_PlainGridLoop1000Bodies (moving bodies among themselves)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kStatic = 5000;
constexpr int kBodies = 50;
constexpr int kColumns = 100;
constexpr float kSpacing = 4;

// The statics: a field of 100 x 50 boxes 4 m apart, one in three a trigger; their sizes vary from 1 to 3 m.
engine::Bounds StaticBox(int i) {
    const float x = static_cast<float>(i % kColumns) * kSpacing;
    const float z = static_cast<float>(i / kColumns) * kSpacing;
    const float size = 1 + static_cast<float>(i % 3);
    return engine::Bounds({x, 0, z}, {size, size, size});
}
bool IsTrigger(int i) { return i % 3 == 0; }
// The bodies: each sits at the centre of one trigger (a 1 m box) and stays inside it.
engine::Vector3 BodyPlace(int b) { return StaticBox(b * 99 % kStatic / 3 * 3).center; }

class Counter : public engine::Component, public engine::ITriggerHandler {
public:
    void OnTriggerStay(engine::Collider&) override { benchmark::DoNotOptimize(++stays); }
    int stays = 0;
};

// The timed steps: each body sways by a centimetre about its place, so every moving box is made again each step
// while no overlap changes.
engine::PhysicsSystem& SwayAndStep(benchmark::State& state, const std::vector<engine::Rigidbody*>& bodies,
                                   engine::Vector3 (*place)(int)) {
    engine::PhysicsSystem& physics = engine::PhysicsSystem::Current();
    physics.Step();
    float sway = 0.01f;
    for (auto _ : state) {
        sway = -sway;
        for (std::size_t b = 0; b < bodies.size(); ++b)
            bodies[b]->MovePosition(place(static_cast<int>(b)) + engine::Vector3{sway, 0, 0});
        physics.Step();
        benchmark::ClobberMemory();
    }
    return physics;
}

void BM_PlainBoxLoop5kBy50(benchmark::State& state) {
    std::vector<engine::Bounds> statics;
    for (int i = 0; i < kStatic; ++i) statics.push_back(StaticBox(i));
    std::vector<engine::Bounds> moving;
    for (int b = 0; b < kBodies; ++b) moving.emplace_back(BodyPlace(b), engine::Vector3::one());
    for (auto _ : state) {
        int overlaps = 0;
        for (const engine::Bounds& m : moving)
            for (const engine::Bounds& s : statics) overlaps += m.Intersects(s) ? 1 : 0;
        benchmark::DoNotOptimize(overlaps);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainBoxLoop5kBy50);

void BM_PhysicsStep5kStaticColliders50Bodies(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Runtime runtime;
    for (int i = 0; i < kStatic; ++i) {
        const engine::Bounds box = StaticBox(i);
        engine::GameObject* object = engine::GameObject::Create("static");
        object->transform().setPosition(box.center);
        auto* collider = object->Add<engine::BoxCollider>();
        collider->size = box.size();
        collider->trigger = IsTrigger(i);
    }
    std::vector<engine::Rigidbody*> bodies;
    for (int b = 0; b < kBodies; ++b) {
        engine::GameObject* object = engine::GameObject::Create("body");
        object->transform().setPosition(BodyPlace(b));
        object->Add<engine::SphereCollider>()->radius = 0.5f;
        object->Add<Counter>();
        auto* body = object->Add<engine::Rigidbody>();
        body->kinematic = true;
        bodies.push_back(body);
    }
    engine::PhysicsSystem& physics = SwayAndStep(state, bodies, &BodyPlace);
    if (physics.Overlaps().size() != kBodies) state.SkipWithError("the bodies should each overlap one trigger");
}
BENCHMARK(BM_PhysicsStep5kStaticColliders50Bodies);

// 1,000 moving bodies in a field of 32 x 32 places 3 m apart (1 m boxes, so none touches another), all moved
// each step.
constexpr int kMoving = 1000;
constexpr int kMovingColumns = 32;
engine::Vector3 MovingPlace(int b) {
    return {static_cast<float>(b % kMovingColumns) * 3, 0, static_cast<float>(b / kMovingColumns) * 3};
}

// What the grid does at least: the boxes put in cells of 16 m each step, each tested against the later ones of
// its cells only.
void BM_PlainGridLoop1000Bodies(benchmark::State& state) {
    std::vector<engine::Bounds> boxes;
    for (int b = 0; b < kMoving; ++b) boxes.emplace_back(MovingPlace(b), engine::Vector3::one());
    std::unordered_map<std::int64_t, std::vector<int>> cells;
    const auto cellOf = [](float c) { return static_cast<int>(std::floor(c / 16)); };
    const auto key = [](int x, int z) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::int64_t>(static_cast<std::uint32_t>(z));
    };
    float sway = 0.01f;
    std::vector<int> partners;
    for (auto _ : state) {
        sway = -sway;
        for (auto& [k, list] : cells) list.clear();
        for (int b = 0; b < kMoving; ++b) {
            boxes[static_cast<std::size_t>(b)].center = MovingPlace(b) + engine::Vector3{sway, 0, 0};
            const engine::Bounds& box = boxes[static_cast<std::size_t>(b)];
            for (int x = cellOf(box.min().x); x <= cellOf(box.max().x); ++x)
                for (int z = cellOf(box.min().z); z <= cellOf(box.max().z); ++z) cells[key(x, z)].push_back(b);
        }
        int overlaps = 0;
        for (int b = 0; b < kMoving; ++b) {
            const engine::Bounds& box = boxes[static_cast<std::size_t>(b)];
            partners.clear();
            for (int x = cellOf(box.min().x); x <= cellOf(box.max().x); ++x)
                for (int z = cellOf(box.min().z); z <= cellOf(box.max().z); ++z)
                    for (int other : cells[key(x, z)])
                        if (other > b) partners.push_back(other);
            std::sort(partners.begin(), partners.end());
            partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
            for (int other : partners) overlaps += box.Intersects(boxes[static_cast<std::size_t>(other)]) ? 1 : 0;
        }
        benchmark::DoNotOptimize(overlaps);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainGridLoop1000Bodies);

void BM_PhysicsStep1000MovingBodies(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Runtime runtime;
    std::vector<engine::Rigidbody*> bodies;
    for (int b = 0; b < kMoving; ++b) {
        engine::GameObject* object = engine::GameObject::Create("body");
        object->transform().setPosition(MovingPlace(b));
        object->Add<engine::BoxCollider>()->size = engine::Vector3::one();
        auto* body = object->Add<engine::Rigidbody>();
        body->kinematic = true;
        bodies.push_back(body);
    }
    engine::PhysicsSystem& physics = SwayAndStep(state, bodies, &MovingPlace);
    if (!physics.Overlaps().empty()) state.SkipWithError("the bodies should touch nothing");
}
BENCHMARK(BM_PhysicsStep1000MovingBodies);

}  // namespace
