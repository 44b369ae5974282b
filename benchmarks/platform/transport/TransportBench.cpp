// The transport against TCP on the loopback: throughput of reliable 1 KB messages one way, and the round
// trip of a small message (50th and 99th percentile, as counters p50_us / p99_us). The lossy runs use the
// in-memory link with 1 ms each way on a simulated clock; their counters are simulated milliseconds.
//
// Goals: with no loss, the round trip within 1.5 times TCP's; with 10 % loss, the 99th percentile round
// trip under 4 times the no-loss figure.
//
// Figures (Release, g++ 12, a 15-core EPYC virtual machine shared with other builds; 9 runs, medians,
// 2026-12-26). The loopback here drifts between a fast and a slow state for seconds at a time, plain UDP
// and TCP alike (35-45 % apart), so each separately timed benchmark may land in either; the interleaved
// one compares both in the same state and gives the ratio to hold against the goal.
//
//   127.0.0.1, no loss, round trip p50 / p99   KCP             TCP             KCP / TCP at p50
//   interleaved (BM_KcpAgainstTcpRoundTrip)    13.7 / 29.0 us  11.7 / 26.6 us  1.19 (1.16 to 1.24)
//   timed separately, fast state (4 runs)      13.1 to 13.7    11.3 to 11.8    1.16 to 1.18
//   timed separately, slow state               18.7 to 20.3    15.5 to 16.8    1.1 to 1.3
//   low-latency configuration (.../3)          the same as the default within the noise
//   1 KB one way                               82 MB/s (78 to 104)  112 MB/s
//
//   in-memory link, 1 ms each way              p50    p99
//   no loss (either configuration)             3 ms   3 ms
//   10 % loss, default configuration           3 ms   88 ms   (29x: the no-delay floor of 30 ms)
//   10 % loss, low-latency configuration       3 ms   10 ms   (3.3x)
//
// Before this tuning, timed the same interleaved way (7 runs each, old and new alternating): 19.0 us at
// p50 against TCP's 11.3 in the fast state, ratio 1.69 (1.67 to 1.74); after it 1.21 (1.17 to 1.25). Every
// exchange cost a third datagram (the immediate pure ack of the echo) and an empty receive call after
// each datagram read: three sends and seven receive calls, where TCP makes two writes and two reads. Acks
// now wait for the interval or ride with the next data, and the socket reads in batches and knows when it
// has emptied the queue, so a round trip is two sends and four receive calls. Over a bare UDP ping-pong
// (about 9.5 us in the fast state, quicker than TCP's) that leaves the two calls that find nothing (the
// client looks before it sends; the server's next tick finds no more) and about 8000 instructions of
// protocol work.
//
// The low-latency configuration (Interval 1 ms, MinRto 3 ms) is what the lossy goal needs: the default
// floor of 30 ms holds a lost segment back ten times this path's round trip.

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

// The default configuration with windows wide enough that the one-way stream never waits on them.
KcpConfig BenchConfig() {
    KcpConfig config;
    config.SendWindowSize = 1024;
    config.ReceiveWindowSize = 1024;
    return config;
}

// For a short, lossy path: updates every millisecond and a time-out floor of a few, so a lost segment is
// resent after a few ms instead of the default floor's 30.
KcpConfig LowLatencyConfig(std::uint32_t minRto) {
    KcpConfig config = BenchConfig();
    config.Interval = 1;
    config.MinRto = minRto;
    return config;
}

// A client and an echoing (or counting) server over the given network, connected.
struct Link {
    std::shared_ptr<DatagramNetwork> network;
    std::unique_ptr<KcpServer> server;
    std::unique_ptr<KcpClient> client;
    bool echo = true;
    std::size_t serverBytes = 0, clientMessages = 0;

    explicit Link(std::shared_ptr<DatagramNetwork> net, std::function<void()> advance = {},
                  KcpConfig config = BenchConfig())
        : network(std::move(net)) {
        Log::Info = [](std::string_view) {};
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

// The argument is the time-out floor of the low-latency configuration, 0 for the defaults.
void BM_KcpUdpRoundTrip(benchmark::State& state) {
    const auto minRto = static_cast<std::uint32_t>(state.range(0));
    Link link(std::make_shared<UdpNetwork>(), {}, minRto ? LowLatencyConfig(minRto) : BenchConfig());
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
BENCHMARK(BM_KcpUdpRoundTrip)->Arg(0)->Arg(3)->Iterations(5000);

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

// The two round trips above, taken in alternating blocks of 100 over one KCP link and one TCP pair. This
// machine's loopback drifts between a fast and a slow state for seconds at a time (plain UDP and TCP alike,
// by up to 40 %), so two benchmarks run one after the other can land in different states; interleaved,
// both see the same, and ratio_p50 is the figure to hold against the goal.
void BM_KcpAgainstTcpRoundTrip(benchmark::State& state) {
    Link link(std::make_shared<UdpNetwork>());
    TcpPair tcp;
    const Bytes message(16, 1);
    Bytes sink(16);
    std::vector<double> kcp, tcpSamples;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const auto start = Clock::now();
            const std::size_t before = link.clientMessages;
            link.client->Send(message, KcpChannel::Reliable);
            while (link.clientMessages == before) link.Tick();
            kcp.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        for (int i = 0; i < 100; ++i) {
            const auto start = Clock::now();
            if (write(tcp.a, message.data(), 16) != 16) state.SkipWithError("write");
            TcpPair::ReadAll(tcp.b, sink.data(), 16);
            if (write(tcp.b, sink.data(), 16) != 16) state.SkipWithError("write");
            TcpPair::ReadAll(tcp.a, sink.data(), 16);
            tcpSamples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    std::sort(kcp.begin(), kcp.end());
    std::sort(tcpSamples.begin(), tcpSamples.end());
    const auto at = [](const std::vector<double>& sorted, std::size_t percent) {
        return sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
    };
    state.counters["kcp_p50_us"] = at(kcp, 50);
    state.counters["kcp_p99_us"] = at(kcp, 99);
    state.counters["tcp_p50_us"] = at(tcpSamples, 50);
    state.counters["tcp_p99_us"] = at(tcpSamples, 99);
    state.counters["ratio_p50"] = at(kcp, 50) / at(tcpSamples, 50);
}
BENCHMARK(BM_KcpAgainstTcpRoundTrip)->Iterations(50);

// Round trip on the in-memory link, 1 ms each way, with the given loss (percent), stepped 1 ms at a time;
// the second argument is the time-out floor of the low-latency configuration, 0 for the defaults.
void BM_KcpMemoryRoundTrip(benchmark::State& state) {
    auto clock = std::make_shared<engine::SimClock>();
    auto network = MemoryNetwork::Create(clock, 3);
    network->SetConditions({.DelayMs = 1});
    const auto minRto = static_cast<std::uint32_t>(state.range(1));
    Link link(network, [&] { clock->Advance(0.001); }, minRto ? LowLatencyConfig(minRto) : BenchConfig());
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
BENCHMARK(BM_KcpMemoryRoundTrip)->ArgsProduct({{0, 10}, {0, 3}})->Iterations(3000);

}  // namespace
