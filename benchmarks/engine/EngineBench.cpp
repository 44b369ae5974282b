// Frame-loop and routine costs against plain C++ baselines. Compare the pairs in one run:
//   BM_FrameOf10kComponents / BM_PlainLoopOf10kVirtualCalls
//   BM_RoutineWaitingOneFrame / BM_NewDelete256
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

class Ticker : public engine::Component {
public:
    void OnFrame() override {
        ++ticks;
        benchmark::DoNotOptimize(ticks);
    }
    int ticks = 0;
    engine::Routine OneFrame() { co_await engine::Wait::NextFrame(); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Tick() = 0;
};
// Heap objects called through a base pointer, as the frame loop calls components.
struct Plain : PlainBase {
    void Tick() override {
        ++ticks;
        benchmark::DoNotOptimize(ticks);
    }
    int ticks = 0;
};

void BM_PlainLoopOf10kVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < 10000; ++i) objects.push_back(std::make_unique<Plain>());
    for (auto _ : state) {
        for (auto& o : objects) o->Tick();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoopOf10kVirtualCalls);

void BM_FrameOf10kComponents(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Runtime runtime;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("ticker")->Add<Ticker>();
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameOf10kComponents);

void BM_NewDelete256(benchmark::State& state) {
    for (auto _ : state) {
        auto* block = new char[256];
        benchmark::DoNotOptimize(block);
        delete[] block;
    }
}
BENCHMARK(BM_NewDelete256);

// Start a routine that waits one frame and ends; the frame that ends it is amortised over a batch.
void BM_RoutineWaitingOneFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Runtime runtime;
    Ticker* host = engine::GameObject::Create("host")->Add<Ticker>();
    host->setEnabled(false);  // keep its own frame call out of the measurement
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) host->StartRoutine(host->OneFrame());
        runtime.Step();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kBatch), benchmark::Counter::kIsRate |
                                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineWaitingOneFrame);

}  // namespace
