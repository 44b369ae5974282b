// The UI event system's per-frame pass against a plain loop over the same screen rectangles:
//   BM_EventSystemPass2kTargetsOneTouch / BM_PlainLoopOf2kScreenRects
//   BM_EventSystemPass2kTargetsOneLayoutChange / BM_PlainLoopOf2kScreenRects (the frame that brings them up to date)
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kScreens = 20;
constexpr int kSections = 10;
constexpr int kItems = 10;  // per section: 20 x 10 x 10 = 2,000 targets
// The held finger lies on no target, so both sides test every rectangle.
constexpr engine::Vector2 kTouch{5, 5};

// Item i of a section: a 60 x 40 picture on a grid inside the 1920 x 1080 screen, away from the corner touched.
engine::Vector2 ItemOffset(int section, int item) {
    return {-800.0f + 160.0f * static_cast<float>(item), -400.0f + 80.0f * static_cast<float>(section)};
}

void BM_PlainLoopOf2kScreenRects(benchmark::State& state) {
    std::vector<engine::Rect> rects;
    for (int s = 0; s < kScreens; ++s)
        for (int c = 0; c < kSections; ++c)
            for (int i = 0; i < kItems; ++i) {
                const engine::Vector2 offset = ItemOffset(c, i);
                rects.push_back(engine::Rect::FromPositionSize({960 + offset.x - 30, 540 + offset.y - 20}, {60, 40}));
            }
    for (auto _ : state) {
        int hits = 0;
        for (const engine::Rect& r : rects) hits += r.Contains(kTouch) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoopOf2kScreenRects);

// A layer of the UI that covers its parent, under a panel group of its own.
engine::GameObject* Layer(const char* name, engine::GameObject* parent) {
    engine::GameObject* layer = engine::GameObject::Create(name, parent);
    auto* rect = layer->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    layer->Add<engine::PanelGroup>();
    return layer;
}

// The 2,000 targets: screens of sections of items, a panel group at every level, every screen shown so all are
// hittable, and a finger held still on none of them. Returns one of the items.
engine::RectTransform* BuildTargets(engine::Runtime& runtime) {
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::RectTransform>();
    engine::RectTransform* one = nullptr;
    for (int s = 0; s < kScreens; ++s) {
        engine::GameObject* screen = Layer("screen", canvas);
        for (int c = 0; c < kSections; ++c) {
            engine::GameObject* section = Layer("section", screen);
            for (int i = 0; i < kItems; ++i) {
                engine::GameObject* item = engine::GameObject::Create("item", section);
                auto* rect = item->Add<engine::RectTransform>();
                rect->setSize({60, 40});
                rect->setAnchorOffset(ItemOffset(c, i));
                item->Add<engine::Image>();
                one = rect;
            }
        }
    }
    engine::Input::Test::SetTouches({engine::Touch{0, kTouch, {}, engine::TouchPhase::Began}});
    runtime.StepFrames(2);  // down, then held still
    return one;
}

void BM_EventSystemPass2kTargetsOneTouch(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Runtime runtime;
    BuildTargets(runtime);
    engine::EventSystem& events = engine::EventSystem::Current();
    for (auto _ : state) {
        events.Dispatch();
        benchmark::ClobberMemory();
    }
    if (engine::EventSystem::IsPointerOverUi(0)) state.SkipWithError("the touch should lie on no target");
}
BENCHMARK(BM_EventSystemPass2kTargetsOneTouch);

// The same pass on a frame in which one element moved, so the targets are brought up to date: the moved
// element's rectangle in place, the others as they were.
void BM_EventSystemPass2kTargetsOneLayoutChange(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Runtime runtime;
    engine::RectTransform* moved = BuildTargets(runtime);
    engine::EventSystem& events = engine::EventSystem::Current();
    const engine::Vector2 at = moved->anchorOffset();
    const long long before = engine::EventSystem::Test::TargetRebuilds();
    float nudge = 1;
    for (auto _ : state) {
        moved->setAnchorOffset(at + engine::Vector2{nudge, 0});
        nudge = -nudge;
        events.Dispatch();
        benchmark::ClobberMemory();
    }
    if (engine::EventSystem::Test::TargetRebuilds() - before != static_cast<long long>(state.iterations()))
        state.SkipWithError("every frame should bring the targets up to date");
    if (engine::EventSystem::IsPointerOverUi(0)) state.SkipWithError("the touch should lie on no target");
}
BENCHMARK(BM_EventSystemPass2kTargetsOneLayoutChange);

}  // namespace
