#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/events/Event.h"
#include "engine/Log.h"
#include "engine/Object.h"

// Raising a one-argument event with the log switched off (as after start-up) against a plain loop that calls
// the same handlers stored as std::function, for 1, 3 and 10 handlers. Two kinds of handler: a component's
// method (the object and the method pointer, as the event binds them) and a closure (the same lambda in both).

namespace {

class Receiver : public engine::Object {
public:
    Receiver() : engine::Object("Receiver") {}
    void OnValue(int value) { sum_ += value; }
    long long sum() const { return sum_; }

private:
    long long sum_ = 0;
};

struct Setup {
    explicit Setup(const benchmark::State& state) {
        engine::Log::SetEnabled(false);
        for (int i = 0; i < state.range(0); ++i) receivers.push_back(std::make_unique<Receiver>());
    }
    ~Setup() {
        benchmark::DoNotOptimize(receivers.front()->sum());
        engine::Log::SetEnabled(true);
    }
    std::vector<std::unique_ptr<Receiver>> receivers;
};

auto Closure(Receiver* receiver) {
    return [receiver](int value) { receiver->OnValue(value); };
}

void BM_EventMethod(benchmark::State& state) {
    Setup setup(state);
    Jov::Event<int> event{"Bench"};
    for (auto& receiver : setup.receivers) event += {receiver.get(), &Receiver::OnValue};
    int value = 0;
    for (auto _ : state) {
        event.Call(++value);
        benchmark::ClobberMemory();
    }
}

void BM_LoopMethod(benchmark::State& state) {
    Setup setup(state);
    std::vector<std::function<void(int)>> handlers;
    for (auto& receiver : setup.receivers) handlers.emplace_back(std::bind_front(&Receiver::OnValue, receiver.get()));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& handler : handlers) handler(value);
        benchmark::ClobberMemory();
    }
}

void BM_EventClosure(benchmark::State& state) {
    Setup setup(state);
    Jov::Event<int> event{"Bench"};
    for (auto& receiver : setup.receivers) event += Jov::Handler<int>(Closure(receiver.get()));
    int value = 0;
    for (auto _ : state) {
        event.Call(++value);
        benchmark::ClobberMemory();
    }
}

void BM_LoopClosure(benchmark::State& state) {
    Setup setup(state);
    std::vector<std::function<void(int)>> handlers;
    for (auto& receiver : setup.receivers) handlers.emplace_back(Closure(receiver.get()));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& handler : handlers) handler(value);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_EventMethod)->Arg(1)->Arg(3)->Arg(10);
BENCHMARK(BM_LoopMethod)->Arg(1)->Arg(3)->Arg(10);
BENCHMARK(BM_EventClosure)->Arg(1)->Arg(3)->Arg(10);
BENCHMARK(BM_LoopClosure)->Arg(1)->Arg(3)->Arg(10);

}  // namespace
