// One physics step against a plain loop of box tests. Compare in one run:
//   BM_PhysicsStep5kStaticColliders50Bodies / BM_PlainBoxLoop5kBy50
#include <benchmark/benchmark.h>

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
    engine::PhysicsSystem& physics = engine::PhysicsSystem::Current();
    physics.Step();
    // Each body sways by a centimetre, so every moving box is made again each step while no overlap changes.
    float sway = 0.01f;
    for (auto _ : state) {
        sway = -sway;
        for (int b = 0; b < kBodies; ++b) bodies[static_cast<std::size_t>(b)]->MovePosition(BodyPlace(b) + engine::Vector3{sway, 0, 0});
        physics.Step();
        benchmark::ClobberMemory();
    }
    if (physics.Overlaps().size() != kBodies) state.SkipWithError("the bodies should each overlap one trigger");
}
BENCHMARK(BM_PhysicsStep5kStaticColliders50Bodies);

}  // namespace
