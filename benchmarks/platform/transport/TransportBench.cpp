// The transport against TCP on the loopback: throughput of reliable 1 KB messages one way, and the round
// trip of a small message (50th and 99th percentile, as counters p50_us / p99_us). The lossy runs use the
// in-memory link with 1 ms each way on a simulated clock; their counters are simulated milliseconds.

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "platform/transport/KcpClient.h"
#include "platform/transport/KcpServer.h"
#include "platform/transport/Log.h"
#include "platform/transport/MemoryNetwork.h"
#include "platform/transport/UdpNetwork.h"

namespace {

using namespace platform::transport;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// A client and an echoing (or counting) server over the given network, connected.
struct Link {
    std::shared_ptr<DatagramNetwork> network;
    std::unique_ptr<KcpServer> server;
    std::unique_ptr<KcpClient> client;
    bool echo = true;
    std::size_t serverBytes = 0, clientMessages = 0;

    explicit Link(std::shared_ptr<DatagramNetwork> net, std::function<void()> advance = {}) : network(std::move(net)) {
        Log::Info = [](std::string_view) {};
        KcpConfig config;
        config.SendWindowSize = 1024;
        config.ReceiveWindowSize = 1024;
        server = std::make_unique<KcpServer>(
            [](int) {},
            [this](int id, std::span<const std::uint8_t> m, KcpChannel c) {
                serverBytes += m.size();
                if (echo) server->Send(id, m, c);
            },
            [](int) {}, [](int, ErrorCode, const std::string&) {}, config, network);
        server->Start(0);
        client = std::make_unique<KcpClient>([] {}, [this](std::span<const std::uint8_t>, KcpChannel) { ++clientMessages; },
                                             [] {}, [](ErrorCode, const std::string&) {}, config, network);
        client->Connect("127.0.0.1", server->LocalPort());
        for (int i = 0; i < 100000 && !client->Connected(); ++i) {
            if (advance) advance();
            Tick();
        }
    }
    void Tick() {
        client->Tick();
        server->Tick();
    }
};

void Percentiles(benchmark::State& state, std::vector<double>& samples, const char* unit) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    state.counters[std::string("p50_") + unit] = samples[samples.size() / 2];
    state.counters[std::string("p99_") + unit] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

void BM_KcpUdpThroughput1KB(benchmark::State& state) {
    Link link(std::make_shared<UdpNetwork>());
    link.echo = false;
    const Bytes message(1024, 7);
    std::size_t sent = 0;
    for (auto _ : state) {
        link.client->Send(message, KcpChannel::Reliable);
        ++sent;
        link.Tick();
    }
    for (int i = 0; i < 200000 && link.serverBytes < sent * 1024; ++i) link.Tick();
    state.SetBytesProcessed(std::int64_t(link.serverBytes));
}
BENCHMARK(BM_KcpUdpThroughput1KB)->Iterations(20000);

void BM_KcpUdpRoundTrip(benchmark::State& state) {
    Link link(std::make_shared<UdpNetwork>());
    const Bytes message(16, 1);
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::size_t before = link.clientMessages;
        link.client->Send(message, KcpChannel::Reliable);
        while (link.clientMessages == before) link.Tick();
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    Percentiles(state, samples, "us");
}
BENCHMARK(BM_KcpUdpRoundTrip)->Iterations(5000);

// Two ends of a TCP connection on the loopback, Nagle off.
struct TcpPair {
    int a = -1, b = -1;
    TcpPair() {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        listen(listener, 1);
        a = socket(AF_INET, SOCK_STREAM, 0);
        connect(a, reinterpret_cast<sockaddr*>(&address), sizeof address);
        b = accept(listener, nullptr, nullptr);
        close(listener);
        const int one = 1;
        setsockopt(a, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        setsockopt(b, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~TcpPair() {
        close(a);
        close(b);
    }
    static void ReadAll(int fd, std::uint8_t* into, std::size_t n) {
        while (n > 0) {
            const ssize_t got = read(fd, into, n);
            if (got <= 0) return;
            into += got;
            n -= std::size_t(got);
        }
    }
};

void BM_TcpThroughput1KB(benchmark::State& state) {
    TcpPair tcp;
    Bytes message(1024, 7), sink(1024);
    for (auto _ : state) {
        if (write(tcp.a, message.data(), message.size()) != ssize_t(message.size())) state.SkipWithError("write");
        TcpPair::ReadAll(tcp.b, sink.data(), sink.size());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 1024);
}
BENCHMARK(BM_TcpThroughput1KB)->Iterations(20000);

void BM_TcpRoundTrip(benchmark::State& state) {
    TcpPair tcp;
    Bytes message(16, 1), sink(16);
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (write(tcp.a, message.data(), 16) != 16) state.SkipWithError("write");
        TcpPair::ReadAll(tcp.b, sink.data(), 16);
        if (write(tcp.b, sink.data(), 16) != 16) state.SkipWithError("write");
        TcpPair::ReadAll(tcp.a, sink.data(), 16);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    Percentiles(state, samples, "us");
}
BENCHMARK(BM_TcpRoundTrip)->Iterations(5000);

// Round trip on the in-memory link, 1 ms each way, with the given loss (percent), stepped 1 ms at a time.
void BM_KcpMemoryRoundTrip(benchmark::State& state) {
    auto clock = std::make_shared<engine::SimClock>();
    auto network = MemoryNetwork::Create(clock, 3);
    network->SetConditions({.DelayMs = 1});
    Link link(network, [&] { clock->Advance(0.001); });
    network->SetConditions({.Loss = double(state.range(0)) / 100.0, .DelayMs = 1});
    const Bytes message(16, 1);
    std::vector<double> samples;
    for (auto _ : state) {
        const double start = clock->Now();
        const std::size_t before = link.clientMessages;
        link.client->Send(message, KcpChannel::Reliable);
        while (link.clientMessages == before && link.client->Connected()) {
            clock->Advance(0.001);
            link.Tick();
        }
        samples.push_back((clock->Now() - start) * 1000.0);
    }
    Percentiles(state, samples, "sim_ms");
}
BENCHMARK(BM_KcpMemoryRoundTrip)->Arg(0)->Arg(10)->Iterations(3000);

}  // namespace
