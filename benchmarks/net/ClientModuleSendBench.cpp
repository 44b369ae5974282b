// What queueing one outgoing frame costs the caller: ClientModule::Send (a push on its mutex-guarded queue)
// against a push on a plain, unguarded deque of the same pairs, and Send from several threads at once. Every
// case moves in a freshly built 49-byte frame, the size of the entity state each truck sends every physics
// step, so the frame's allocation is in both figures and the difference is the lock. The queue is drained
// with the timer paused, every kBatch frames: the module's by its send tick into a connected transport on
// the in-memory link, the plain deque by clearing it.
//
// Figures (RelWithDebInfo, g++ 12, an EPYC virtual machine shared with other builds; 3 x 5 repetitions,
// medians, 2026-12-26):
//
//   BM_ClientModuleSend                 14.1 to 15.0 ns a frame
//   BM_PlainQueuePush                    9.1 to 9.7 ns a frame   (the lock adds about 5 ns)
//   BM_ClientModuleSendFromThreads/1    10.0 to 10.9 M frames/s  (a new thread, an undrained queue)
//   BM_ClientModuleSendFromThreads/4     5.0 to 5.7 M frames/s   (four threads on one lock)
//
// A physics step queues a handful of frames, so even the contended figure is far below a microsecond a
// step; the lock is not worth trading for a ring that could refuse a frame.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "net/client/ClientModule.h"
#include "platform/transport/KcpServer.h"
#include "platform/transport/MemoryNetwork.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using TorvenNet::Client::Core::ClientModule;
using platform::transport::KcpChannel;

constexpr int kBatch = 256;
constexpr std::size_t kFrameSize = 49;

Bytes Frame(std::uint8_t tag) { return Bytes(kFrameSize, tag); }

// A module connected to a server on the in-memory link, so that its send tick really empties the queue.
class ConnectedModule {
public:
    ConnectedModule() {
        engine::Log::SetConsoleOutput(false);
        server_ = std::make_unique<platform::transport::KcpServer>(
            [](int) {}, [](int, std::span<const std::uint8_t>, KcpChannel) {}, [](int) {},
            [](int, platform::transport::ErrorCode, const std::string&) {}, config_, network_);
        server_->Start(25555);
        module = std::make_unique<ClientModule>(config_, network_);
        module->Connect("127.0.0.1", 25555);
        for (int i = 0; i < 40; ++i) Step();
    }
    ~ConnectedModule() {
        module.reset();
        engine::Log::SetConsoleOutput(true);
    }

    // One physics step: the module's ticks, then the server takes what arrived.
    void Step() {
        clock_->Advance(0.005);
        module->Tick();
        module->SendTick();
        server_->Tick();
    }

    std::unique_ptr<ClientModule> module;

private:
    std::shared_ptr<engine::SimClock> clock_ = std::make_shared<engine::SimClock>();
    std::shared_ptr<platform::transport::MemoryNetwork> network_ = platform::transport::MemoryNetwork::Create(clock_);
    platform::transport::KcpConfig config_;
    std::unique_ptr<platform::transport::KcpServer> server_;
};

void BM_ClientModuleSend(benchmark::State& state) {
    ConnectedModule connected;
    int queued = 0;
    for (auto _ : state) {
        connected.module->Send(Frame(0x0B), KcpChannel::Unreliable);
        if (++queued == kBatch) {
            state.PauseTiming();
            connected.Step();
            queued = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClientModuleSend);

void BM_PlainQueuePush(benchmark::State& state) {
    std::deque<std::pair<Bytes, KcpChannel>> queue;
    for (auto _ : state) {
        queue.emplace_back(Frame(0x0B), KcpChannel::Unreliable);
        benchmark::DoNotOptimize(queue.back().first.data());
        if (queue.size() == kBatch) {
            state.PauseTiming();
            queue.clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainQueuePush);

// Senders on range(0) threads, each queueing kThreadFrames frames, while nothing drains: the lock under
// contention. Real time per round, thread start-up included; items per second is the figure to compare.
constexpr int kThreadFrames = 8192;

void BM_ClientModuleSendFromThreads(benchmark::State& state) {
    ConnectedModule connected;
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::thread> senders;
        senders.reserve(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t)
            senders.emplace_back([&connected, t] {
                for (int i = 0; i < kThreadFrames; ++i) connected.module->Send(Frame(static_cast<std::uint8_t>(t)), KcpChannel::Unreliable);
            });
        for (std::thread& sender : senders) sender.join();
        state.PauseTiming();
        connected.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * threads * kThreadFrames);
}
BENCHMARK(BM_ClientModuleSendFromThreads)->Arg(1)->Arg(4)->UseRealTime();

}  // namespace
