// Hostile clients against the transport's server side over real UDP on 127.0.0.1, with the figures that
// show what they cost it: a flood of hellos while honest clients connect, the bytes the server sends to
// addresses that have not shown they hear it, and its memory while clients that never acknowledge ask for
// large answers and after they are gone. One thread; run by hand.

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/transport/KcpClient.h"
#include "platform/transport/KcpPeer.h"
#include "platform/transport/KcpServer.h"
#include "platform/transport/Log.h"
#include "platform/transport/UdpNetwork.h"

namespace {

using namespace platform::transport;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kAnswerBytes = 100 * 1024;  // what a long room list takes

// Casts before it divides, so a size below one megabyte comes out as a fraction, not as zero.
double MegaBytes(std::size_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// The second number in statm is the resident set in pages, so it is scaled by the page size. If
// the file cannot be read, the counts stay zero and so does the result.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

// Bytes in chunks handed out by malloc. Unlike ResidentBytes, this falls as soon as memory is
// freed, even while the allocator keeps the pages.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

KcpPeer::Events NoEvents() {
    return {[] {}, [](std::span<const std::uint8_t>, KcpChannel) {}, [] {}, [](ErrorCode, const std::string&) {}};
}

// A client whose datagrams this tool writes and reads itself: it can stop listening after its handshake
// (it then never acknowledges anything) and counts the bytes either way.
struct RawClient {
    // Both callbacks capture this, so the object must stay at one address; callers hold it by
    // unique_ptr. The parameter hides the member named server, hence this->server inside the
    // sending callback.
    RawClient(UdpNetwork& network, const KcpConfig& config, Endpoint server) : server(server) {
        socket = network.Open(0, config);
        KcpPeer::Events events = NoEvents();
        events.connected = [this] { connected = true; };
        peer = std::make_unique<KcpPeer>(
            KcpPeer::Role::Client, config, 0,
            [this](std::span<const std::uint8_t> d) {
                sentBytes += d.size();
                socket->SendTo(this->server, d);
            },
            std::move(events), network.NowMs());
    }
    // Empties the socket on each call. Once connected is set, even datagrams left in the same pass
    // are counted and dropped, so the peer learns of nothing to acknowledge. It still ticks, which
    // sends its own requests.
    void Pump(std::uint32_t nowMs) {
        Endpoint from;
        while (const auto size = socket->ReceiveFrom(from, buffer)) {
            receivedBytes += *size;
            if (!connected) peer->Input(std::span<const std::uint8_t>(buffer.data(), *size), nowMs);
        }
        peer->Tick(nowMs);
    }

    Endpoint server;
    std::unique_ptr<DatagramSocket> socket;
    // Declared after socket and so destroyed before it: the sending callback uses the socket for
    // as long as the peer lives.
    std::unique_ptr<KcpPeer> peer;
    Bytes buffer = Bytes(65536);
    bool connected = false;  // from then on deaf
    std::size_t sentBytes = 0, receivedBytes = 0;
};

struct Server {
    // The callbacks capture this and reach the server through the member pointer, which is set
    // only when make_unique returns. Start comes after that. The counters change as the callbacks
    // run, so they are current after a Tick.
    explicit Server(std::shared_ptr<UdpNetwork> network) {
        server = std::make_unique<KcpServer>(
            [this](int) { ++connected; },
            // Every request is answered with a long message, as a room list request is.
            [this](int id, std::span<const std::uint8_t>, KcpChannel) { server->Send(id, answer, KcpChannel::Reliable); },
            [this](int) { ++disconnected; },
            [this](int, ErrorCode e, const std::string&) { congestion += e == ErrorCode::Congestion; }, KcpConfig{},
            std::move(network));
        // Port 0 takes any free port; At reads back which one it was.
        if (!server->Start(0)) std::exit(1);
    }
    Endpoint At() const { return Endpoint::Ipv4(0x7F000001, server->LocalPort()); }

    Bytes answer = Bytes(kAnswerBytes, 7);
    std::unique_ptr<KcpServer> server;
    int connected = 0, disconnected = 0, congestion = 0;
};

// Sends 10,000 copies of one hello while 20 honest clients connect one after another. It reports
// how many got through, how slow the worst was, what the heap grew by, and how many bytes came
// back per byte sent.
void Flood(const std::shared_ptr<UdpNetwork>& network) {
    constexpr int kPorts = 1000, kHellosEach = 10, kHonest = 20;
    Server server(network);
    KcpConfig small;
    small.RecvBufferSize = small.SendBufferSize = 64 * 1024;
    Bytes hello;
    {
        // This peer has no socket. Its first tick hands the hello to the callback, which copies
        // the bytes for the attackers to repeat.
        KcpPeer maker(KcpPeer::Role::Client, small, 0, [&](std::span<const std::uint8_t> d) { hello.assign(d.begin(), d.end()); },
                      NoEvents(), 0);
        maker.Tick(0);
    }
    std::vector<std::unique_ptr<DatagramSocket>> attackers;
    for (int i = 0; i < kPorts; ++i) attackers.push_back(network->Open(0, small));
    std::vector<std::unique_ptr<KcpClient>> honest;
    // -1 marks a client that has not connected, so the count below can tell it from a very quick
    // one.
    std::vector<double> connectMs(kHonest, -1);
    const auto start = Clock::now();
    std::vector<Clock::time_point> began(kHonest);
    std::size_t heapBefore = HeapInUse();
    std::size_t sent = 0, received = 0, hellos = 0;
    Bytes buffer(2048);
    for (int round = 0; round < kHellosEach * 10; ++round) {
        // 10,000 hellos over about a second, 100 every 10 ms, from 1,000 ports.
        for (int i = 0; i < 100; ++i) {
            // Each round uses the next 100 sockets: round 0 takes 0 to 99, round 9 takes 900 to
            // 999, and round 10 starts again at 0. Over 100 rounds every port sends 10 hellos.
            attackers[std::size_t((round * 100 + i) % kPorts)]->SendTo(server.At(), hello);
            sent += hello.size();
            ++hellos;
        }
        // One new client every fifth round, about 50 ms apart: rounds 0, 5 and so on to 95 give
        // exactly 20.
        if (round % 5 == 0 && int(honest.size()) < kHonest) {
            const std::size_t n = honest.size();
            honest.push_back(std::make_unique<KcpClient>(
                [&, n] { connectMs[n] = std::chrono::duration<double, std::milli>(Clock::now() - began[n]).count(); },
                [](std::span<const std::uint8_t>, KcpChannel) {}, [] {}, [](ErrorCode, const std::string&) {}, KcpConfig{},
                network));
            // The start time is set before Connect, since the connected callback subtracts it.
            began[n] = Clock::now();
            honest.back()->Connect("127.0.0.1", server.server->LocalPort());
        }
        // Everything shares one thread, so the server and the honest clients take turns here until
        // the next burst is due.
        const auto until = Clock::now() + std::chrono::milliseconds(10);
        while (Clock::now() < until) {
            server.server->Tick();
            for (auto& c : honest) c->Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    // About 200 ms more without hellos, for clients still in their handshake. Those that finish
    // here count as connected too.
    for (int i = 0; i < 200; ++i) {
        server.server->Tick();
        for (auto& c : honest) c->Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::size_t heapAfter = HeapInUse();  // before the attackers read: their sockets' buffers are theirs
    Endpoint from;
    for (auto& a : attackers)
        while (const auto size = a->ReceiveFrom(from, buffer)) received += *size;
    int through = 0;
    double worst = 0;
    for (double ms : connectMs)
        if (ms >= 0) {
            ++through;
            worst = std::max(worst, ms);
        }
    // Both heap figures become doubles before the subtraction, so a heap that shrank prints as a
    // negative number and does not wrap round.
    std::printf("Flood: %zu hellos (%zu bytes) from %d ports in %.2f s; %d of %d honest clients connected during it, "
                "slowest in %.1f ms; server connections %zu, half-open %zu; heap in use %+.2f MB\n",
                hellos, sent, kPorts, std::chrono::duration<double>(Clock::now() - start).count(), through, kHonest, worst,
                server.server->ConnectionCount(), server.server->HalfOpenCount(),
                (double(heapAfter) - double(heapBefore)) / (1024.0 * 1024.0));
    std::printf("Unproven addresses (plain hellos): %zu bytes received by the server, %zu bytes sent back: %.3f per byte\n",
                sent, received, double(received) / double(sent));
}

void EchoThenDeaf(const std::shared_ptr<UdpNetwork>& network) {
    // Hellos that echo a good challenge, replayed from addresses that never answer the server's hello.
    constexpr int kAttackers = 100, kReplays = 20;
    Server server(network);
    KcpConfig config;
    config.RecvBufferSize = config.SendBufferSize = 64 * 1024;
    std::vector<std::unique_ptr<DatagramSocket>> sockets;
    std::size_t sent = 0, received = 0;
    Bytes buffer(2048);
    Endpoint from;
    std::vector<Bytes> echoing(kAttackers);
    for (int i = 0; i < kAttackers; ++i) {
        sockets.push_back(network->Open(0, config));
        Bytes last;
        // Whatever this peer sends lands in last, each datagram replacing the one before. Nothing
        // reaches the server unless the code below sends it.
        KcpPeer maker(KcpPeer::Role::Client, config, 0, [&](std::span<const std::uint8_t> d) { last.assign(d.begin(), d.end()); },
                      NoEvents(), 0);
        maker.Tick(0);
        sockets.back()->SendTo(server.At(), last);
        sent += last.size();
        for (int t = 0; t < 50; ++t) {
            server.server->Tick();
            if (const auto size = sockets.back()->ReceiveFrom(from, buffer)) {
                received += *size;
                // The server's reply goes into the peer, and the tick lets it produce its next
                // datagram. That one is only stored, so it first goes out in the replay rounds.
                maker.Input(std::span<const std::uint8_t>(buffer.data(), *size), 0);
                maker.Tick(0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        echoing[std::size_t(i)] = last;
    }
    // Twenty rounds over 100 addresses make 2,000 replays, with at least 10 ms of server ticks
    // after each round.
    for (int r = 0; r < kReplays; ++r) {
        for (int i = 0; i < kAttackers; ++i) {
            sockets[std::size_t(i)]->SendTo(server.At(), echoing[std::size_t(i)]);
            sent += echoing[std::size_t(i)].size();
        }
        for (int t = 0; t < 50; ++t) {
            server.server->Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Read straight after the last replay, to compare with the count after the wait below.
    const std::size_t halfOpen = server.server->HalfOpenCount();
    // 3,500 sleeps of at least 1 ms each. The sockets are read only afterwards, so replies sent
    // during the wait are counted as well.
    for (int t = 0; t < 3500; ++t) {
        server.server->Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto& s : sockets)
        while (const auto size = s->ReceiveFrom(from, buffer)) received += *size;
    std::printf("Unproven addresses (echoed challenge, never answering): %zu bytes received by the server, %zu bytes "
                "sent back: %.3f per byte; %zu half-open during, %zu after 3.5 s, %d reported connected\n",
                sent, received, double(received) / double(sent), halfOpen, server.server->HalfOpenCount(), server.connected);
}

// Measures what the server holds for clients that ask and never acknowledge. With 20 clients and
// 120 requests of 100 kB, the answers come to about 234 MB if none is dropped; the peak figures
// show how much of that was really held.
void NeverAcknowledging(const std::shared_ptr<UdpNetwork>& network, int clients, int requests) {
    Server server(network);
    // Gives memory freed by earlier runs back to the system, so it does not raise the resident
    // figure taken as the starting point.
    malloc_trim(0);
    const std::size_t rssBefore = ResidentBytes(), heapBefore = HeapInUse();
    std::size_t rssPeak = rssBefore, heapPeak = heapBefore;
    // The clients run in a process of their own, so what they hold does not count as the server's.
    const pid_t child = fork();
    if (child == 0) {
        std::vector<std::unique_ptr<RawClient>> raw;
        for (int i = 0; i < clients; ++i) raw.push_back(std::make_unique<RawClient>(*network, KcpConfig{}, server.At()));
        std::vector<int> asked(std::size_t(clients), 0);
        const auto deadline = Clock::now() + std::chrono::seconds(8);
        while (Clock::now() < deadline) {
            for (std::size_t i = 0; i < raw.size(); ++i) {
                raw[i]->Pump(network->NowMs());
                // At most one request per client on each pass, and none before its handshake is
                // done. The server's callback ignores the content, so the byte sent does not
                // matter.
                if (raw[i]->connected && asked[i] < requests) {
                    const std::uint8_t request[1] = {44};
                    raw[i]->peer->Send(request, KcpChannel::Reliable);
                    ++asked[i];
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Leaves without running destructors or flushing stdio; otherwise report text still
        // buffered from before the fork could be printed twice.
        _exit(0);
    }
    {
        // The 20 seconds outlast the child's 8, which leaves the server time to notice clients
        // that went silent when their process ended. The loop stops early once every client is
        // reported disconnected.
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (server.disconnected < clients && Clock::now() < deadline) {
            server.server->Tick();
            rssPeak = std::max(rssPeak, ResidentBytes());
            heapPeak = std::max(heapPeak, HeapInUse());
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    // Collects the child, so no client process is left when the next run starts.
    waitpid(child, nullptr, 0);
    for (int i = 0; i < 3; ++i) server.server->Tick();
    const std::size_t rssAfter = ResidentBytes(), heapAfter = HeapInUse();
    // Runs after rssAfter is taken. The last printed figure reads the resident size again, which
    // separates pages the allocator was merely keeping from memory still in use.
    malloc_trim(0);
    std::printf("%d clients that never acknowledge, %d requests each for %zu kB: %d connected, %d cut off with "
                "Congestion, %d disconnected; server heap in use %.1f MB before, %.1f MB at peak, %.1f MB after; "
                "resident %.1f MB before, %.1f MB at peak, %.1f MB after (%.1f MB after malloc_trim)\n",
                clients, requests, kAnswerBytes / 1024, server.connected, server.congestion, server.disconnected,
                MegaBytes(heapBefore), MegaBytes(heapPeak), MegaBytes(heapAfter), MegaBytes(rssBefore), MegaBytes(rssPeak),
                MegaBytes(rssAfter), MegaBytes(ResidentBytes()));
}

}  // namespace

int main() {
    rlimit files{};
    // Flood holds 1,000 attacker sockets open at once, besides the server's and the honest
    // clients'. The soft limit is raised to 4096, or to the hard limit if that is lower; a higher
    // one is left alone.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 4096) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
        setrlimit(RLIMIT_NOFILE, &files);
    }
    // Silences the transport's log, so its lines do not mix with the figures.
    Log::Warning = Log::Error = Log::Info = [](std::string_view) {};
    auto network = std::make_shared<UdpNetwork>();
    Flood(network);
    EchoThenDeaf(network);
    // The same load with 20 and then 100 clients shows how the server's memory grows with their
    // number.
    NeverAcknowledging(network, 20, 120);
    NeverAcknowledging(network, 100, 120);
    return 0;
}
