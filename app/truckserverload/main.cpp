// Load test of the game server: simulated clients on 127.0.0.1 in full rooms, each sending an entity state
// every physics step, against the game server running on one thread of this process. Reports the states
// relayed per second, the server thread's CPU per 1,000 relayed states and the relay delay percentiles,
// and the server thread's CPU per datagram it sent beside a bare sender's, measured in the same run.
//
// A relayed state is one entity state delivered by the server to one room member. The relay delay runs
// from the sender handing the state to its transport to the receiver's transport handing it over, so it
// includes the clients' own tick lag as well as the server's.
#include <CLI/CLI.hpp>

#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/data/Converter.h"
#include "net/data/MessageType.h"
#include "net/data/WireWriter.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/request/lobby/JoinLobbyRequest.h"
#include "net/data/message/request/lobby/JoinRoomRequest.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/JoinRoomResponse.h"
#include "net/data/types/ClientData.h"
#include "net/data/types/NetworkEntityData.h"
#include "platform/transport/KcpClient.h"
#include "platform/transport/Log.h"
#include "platform/transport/UdpNetwork.h"
#include "server/KcpGameServer.h"

#include "BareSender.h"
#include "RecordingNetwork.h"
#include "SentDatagrams.h"

namespace {

namespace Data = TorvenNet::Data;
namespace Types = TorvenNet::Data::DataTypes;
namespace transport = platform::transport;
using Clock = std::chrono::steady_clock;
using Data::MessageType;

// Steady clock time in nanoseconds. Sender and receiver live in the same process, so a stamp
// written by one thread can be subtracted from a reading on another.
std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Relay delays in microseconds, one bucket per microsecond up to a second.
struct Histogram {
    // Counts has one element more than this: index 1,000,000 collects the delays of a second or
    // longer.
    static constexpr std::size_t Buckets = 1'000'000;
    std::vector<std::uint32_t> Counts = std::vector<std::uint32_t>(Buckets + 1);
    std::uint64_t Total = 0;

    // Clamps instead of rejecting, so Total stays the sum of all buckets: -5 is counted in bucket
    // 0 and 1,500,000 in the last one.
    void Add(std::int64_t micros) {
        const auto bucket = static_cast<std::size_t>(std::clamp<std::int64_t>(micros, 0, Buckets));
        ++Counts[bucket];
        ++Total;
    }
    void Merge(const Histogram& other) {
        for (std::size_t i = 0; i <= Buckets; ++i) Counts[i] += other.Counts[i];
        Total += other.Total;
    }
    // The delay under which `fraction` of the samples lie, in milliseconds, as text ("> 1000" past the last
    // bucket: the server is not keeping up and the queue only grows).
    std::string Percentile(double fraction) const {
        // Only the last bucket yields 1000 ms, so the comparison below singles out the samples
        // that were clamped or lay exactly on the limit.
        const double ms = PercentileMs(fraction);
        if (ms >= static_cast<double>(Buckets) / 1000.0) return "> 1000";
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", ms);
        return text;
    }
    // Walks the buckets until the wanted rank is reached. With 1,000 samples and a fraction of
    // 0.99 the rank is 989 + 1 = 990, and if the 990th sample lies in bucket 2500 the result is
    // 2.5 ms. No samples give 0.
    double PercentileMs(double fraction) const {
        if (Total == 0) return 0.0;
        const auto wanted = static_cast<std::uint64_t>(fraction * static_cast<double>(Total - 1)) + 1;
        std::uint64_t seen = 0;
        for (std::size_t i = 0; i <= Buckets; ++i) {
            seen += Counts[i];
            if (seen >= wanted) return static_cast<double>(i) / 1000.0;
        }
        return static_cast<double>(Buckets) / 1000.0;
    }
};

// What one worker thread saw while measuring.
struct Stats {
    Histogram Delays;
    std::uint64_t Sent = 0;
    std::uint64_t Received = 0;
};

// One simulated player. The ids stay at -1 until they are known, and Joined or Refused records the
// server's answer to the room request. Its transport callbacks keep a plain pointer to it, so it
// must not move in memory.
struct LoadClient {
    std::unique_ptr<transport::KcpClient> Transport;
    std::int32_t ConnectionId = -1;
    std::int32_t RoomId = -1;
    bool Joined = false;
    bool Refused = false;
    bool Lost = false;
    Stats* Sink = nullptr;  // the figures of the thread that ticks this client
    Clock::time_point NextSend;
};

// One run with one client count. Execute starts the server on its own thread, Setup brings the
// clients into their rooms on the calling thread, and then the workers take over the clients in
// separate ranges. The atomic flags are how the calling thread steers the others. The stop flags
// are never cleared, so each run needs a new object.
class LoadRun {
public:
    struct Options {
        int Clients = 256;
        int RoomSize = 32;
        int Threads = 8;
        double Warmup = 2.0;
        double Seconds = 10.0;
        int StepMs = 20;
        int ClientPauseUs = 200;
        // Taken from the server's own settings, so a run without the option measures the server's
        // default.
        int BundleMs = static_cast<int>(TorvenNet::Server::KcpGameServerSettings{}.UnreliableBundleInterval);
        bool BareSender = true;
    };

    explicit LoadRun(Options options) : options_(options) {}

    bool Execute();

private:
    void OnFrame(LoadClient& client, std::span<const std::uint8_t> frame);
    bool Setup();
    bool PumpUntil(const std::function<bool()>& done, double seconds);
    void TickAll();
    void Worker(std::size_t first, std::size_t last, Stats& stats);

    Options options_;
    std::shared_ptr<transport::UdpNetwork> network_ = std::make_shared<transport::UdpNetwork>();
    // Every datagram the server sends, by size: counted, and sent again by the bare sender.
    std::unique_ptr<SentDatagrams> serverSends_ = std::make_unique<SentDatagrams>();
    // Declared after serverSends_ and so destroyed before it: the recording network given to the
    // server refers to that record.
    std::unique_ptr<TorvenNet::Server::KcpGameServer> server_;
    std::vector<std::unique_ptr<LoadClient>> clients_;
    // Built once in Execute before any worker starts. Each worker copies it and fills in the ids
    // and the time.
    std::vector<std::uint8_t> stateTemplate_;
    // Where the eight bytes of the time begin in a state frame. It is used both for stamping sent
    // states and for reading relayed ones.
    std::size_t timeOffset_ = 0;
    std::atomic<bool> measuring_{false};
    std::atomic<bool> stopWorkers_{false};
    std::atomic<bool> stopServer_{false};
    std::atomic<int> serverWarnings_{0};
    std::vector<std::string> firstWarnings_;
};

// Takes each frame a client receives. Relayed states become delay samples, while the three set-up
// answers update the client's fields, which the conditions in Setup poll.
void LoadRun::OnFrame(LoadClient& client, std::span<const std::uint8_t> frame) {
    if (frame.empty()) return;
    const auto type = static_cast<MessageType>(frame[0]);
    if (type == MessageType::NetworkEntity) {
        // States that arrive during the warm-up or after the window are dropped, as are frames too
        // short to hold the time. The Sink is null until a worker has taken the client over.
        if (client.Sink == nullptr || !measuring_.load(std::memory_order_relaxed) || frame.size() < timeOffset_ + 8) return;
        std::uint64_t sent = 0;
        // Puts the time together lowest byte first: the bytes 10 27 followed by zeros give 0x2710,
        // or 10,000 ns.
        for (int i = 0; i < 8; ++i) sent |= std::uint64_t(frame[timeOffset_ + i]) << (8 * i);
        // Nanoseconds to whole microseconds, rounded down: 1,234,567 ns goes to bucket 1234 and is
        // shown as 1.23 ms.
        client.Sink->Delays.Add((NowNs() - static_cast<std::int64_t>(sent)) / 1000);
        ++client.Sink->Received;
        return;
    }
    // Other message types are left out before the decoding, which only the set-up answers need.
    if (type != MessageType::ConnectionIdMessage && type != MessageType::CreateRoomResponse &&
        type != MessageType::JoinRoomResponse)
        return;
    const auto decoded = Data::Converter::ConvertToObject(frame);
    if (!decoded.Ok()) return;
    if (const auto* hello = dynamic_cast<const Data::Message::ConnectionIdMessage*>(decoded.Message.get())) {
        if (hello->ClientData) client.ConnectionId = hello->ClientData->ConnectionId;
    } else if (const auto* created = dynamic_cast<const Data::Message::Response::Lobby::CreateRoomResponse*>(decoded.Message.get())) {
        // The creator learns its room's id here. Setup copies it to the other members, who need it
        // for their join request and for their states.
        if (created->Success) client.RoomId = created->RoomID, client.Joined = true;
        else client.Refused = true;
    } else if (const auto* joined = dynamic_cast<const Data::Message::Response::Lobby::JoinRoomResponse*>(decoded.Message.get())) {
        if (joined->Success) client.Joined = true;
        else client.Refused = true;
    }
}

// Used only by PumpUntil during the set-up, before the workers exist. Later each client is ticked
// by its own worker.
void LoadRun::TickAll() {
    for (auto& client : clients_) client->Transport->Tick();
}

// Ticks every client about each half millisecond until the condition holds, and returns false once
// the time is up. The condition is tested after a tick, so it sees what that tick brought in. A
// condition that is never true makes this a plain timed pump.
bool LoadRun::PumpUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        TickAll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

// Connects the clients, introduces them, creates the rooms and then fills them, waiting for the
// server's answers between the stages that depend on them. The server thread must already be
// running. Returns false at the first stage that times out or is refused.
bool LoadRun::Setup() {
    const int port = server_->LocalPort();
    // In batches: the server takes a bounded number of hand-shakes at once.
    constexpr int Batch = 32;
    for (int start = 0; start < options_.Clients; start += Batch) {
        // The last batch may be smaller: 100 clients go in as 0 to 31, 32 to 63, 64 to 95 and 96
        // to 99.
        const int end = std::min(options_.Clients, start + Batch);
        for (int i = start; i < end; ++i) {
            auto client = std::make_unique<LoadClient>();
            // The address of the heap object, which stays the same when the owning pointer is
            // moved into clients_ and when that vector grows.
            LoadClient* raw = client.get();
            client->Transport = std::make_unique<transport::KcpClient>(
                [] {}, [this, raw](std::span<const std::uint8_t> frame, transport::KcpChannel) { OnFrame(*raw, frame); },
                [raw] { raw->Lost = true; }, [](transport::ErrorCode, const std::string&) {}, transport::KcpConfig{}, network_);
            client->Transport->Connect("127.0.0.1", port);
            clients_.push_back(std::move(client));
        }
        // Waits for this batch only, but the pump ticks the earlier clients as well, so they are
        // kept going while the later ones connect.
        if (!PumpUntil([&] {
                for (int i = start; i < end; ++i)
                    if (clients_[i]->ConnectionId < 0) return false;
                return true;
            }, 10.0)) {
            std::cerr << "Clients " << start << " to " << end - 1 << " did not all connect\n";
            return false;
        }
    }
    const auto send = [](LoadClient& client, Data::IConvertable& message) {
        client.Transport->Send(Data::Converter::ConvertToMessage(message), transport::KcpChannel::Reliable);
    };
    // Comes after all batches, because the name and the player id are made from the connection id
    // the server assigned.
    for (auto& client : clients_) {
        Data::Message::Request::ConnectionSuccessMessage hello("LOAD" + std::to_string(client->ConnectionId),
                                                               "Load " + std::to_string(client->ConnectionId));
        send(*client, hello);
        Data::Message::Request::Lobby::JoinLobbyRequest lobby;
        send(*client, lobby);
    }
    // The first client of each group creates the room, the others join it.
    for (std::size_t i = 0; i < clients_.size(); i += static_cast<std::size_t>(options_.RoomSize)) {
        // The division numbers the rooms: with 32 to a room, client 64 creates "Load 2".
        Data::Message::Request::Lobby::CreateRoomRequest create("Load " + std::to_string(i / options_.RoomSize), "",
                                                                options_.RoomSize, Types::Lobby::RoomType::FreeRoam);
        send(*clients_[i], create);
    }
    const auto masters = [&](auto check) {
        for (std::size_t i = 0; i < clients_.size(); i += static_cast<std::size_t>(options_.RoomSize))
            if (!check(*clients_[i])) return false;
        return true;
    };
    // A refusal also counts as an answer, so the wait can end before the ten seconds are over. The
    // second check then tells rooms that were created from rooms that were refused.
    if (!PumpUntil([&] { return masters([](const LoadClient& c) { return c.Joined || c.Refused; }); }, 10.0) ||
        !masters([](const LoadClient& c) { return c.Joined; })) {
        std::cerr << "Not every room was created\n";
        return false;
    }
    for (std::size_t i = 0; i < clients_.size(); ++i) {
        LoadClient& client = *clients_[i];
        // The creators were marked as joined by the create answer and need no join request.
        if (client.Joined) continue;
        // Rounds down to the first client of the group: for client 70 with 32 to a room, 70 - 6 =
        // 64.
        const LoadClient& master = *clients_[i - i % static_cast<std::size_t>(options_.RoomSize)];
        // Set here because the join answer only marks the client as joined, and every state it
        // sends carries the room id.
        client.RoomId = master.RoomId;
        Data::Message::Request::Lobby::JoinRoomRequest join(master.RoomId, client.ConnectionId, "");
        send(client, join);
    }
    const auto all = [&](auto check) {
        return std::all_of(clients_.begin(), clients_.end(), [&](const auto& c) { return check(*c); });
    };
    if (!PumpUntil([&] { return all([](const LoadClient& c) { return c.Joined || c.Refused; }); }, 20.0) ||
        !all([](const LoadClient& c) { return c.Joined; })) {
        std::cerr << "Not every client joined its room\n";
        return false;
    }
    // Let the join broadcasts settle before the states start.
    PumpUntil([] { return false; }, 0.5);
    return true;
}

// Ticks and sends for the clients from first up to but not including last. The ranges do not
// overlap and each worker has its own Stats, so neither needs a lock.
void LoadRun::Worker(std::size_t first, std::size_t last, Stats& stats) {
    // Seeded from the range, so that the workers draw different phases but a repeated run with the
    // same options draws the same ones.
    std::mt19937 random(static_cast<unsigned>(first + 1));
    const auto step = std::chrono::milliseconds(options_.StepMs);
    // Real players are not in step with each other: each client starts at its own point of the step.
    std::uniform_int_distribution<int> phase(0, options_.StepMs * 1000 - 1);
    const auto start = Clock::now();
    for (std::size_t i = first; i < last; ++i) {
        clients_[i]->Sink = &stats;
        clients_[i]->NextSend = start + std::chrono::microseconds(phase(random));
    }
    // A copy for this thread alone, since the ids and the time are overwritten for each send.
    std::vector<std::uint8_t> frame = stateTemplate_;
    while (!stopWorkers_.load(std::memory_order_relaxed)) {
        const bool measuring = measuring_.load(std::memory_order_relaxed);
        for (std::size_t i = first; i < last; ++i) {
            LoadClient& client = *clients_[i];
            // Ticked on every round, whether or not a state is due, because receiving depends on
            // it too.
            client.Transport->Tick();
            const auto now = Clock::now();
            if (now < client.NextSend || !client.Transport->Connected()) continue;
            // Counts on from the due time, not from now, so small delays do not lower the rate:
            // due at 100 ms and sent at 103, the next is due at 120.
            client.NextSend += step;
            // Due at 100 ms but reached at 150, the next would be 120, already past, so it becomes
            // 170.
            if (client.NextSend < now) client.NextSend = now + step;  // fell behind: no burst to catch up
            // The offsets 5 and 9 are fixed, unlike the time's, which is searched for. They must
            // follow any change in how the entity state is laid out.
            Data::WireWriter::StoreInt32(frame.data() + 5, client.ConnectionId);
            Data::WireWriter::StoreInt32(frame.data() + 9, client.RoomId);
            // Stamped last, right before the hand-over to the transport, where the measured delay
            // begins.
            Data::WireWriter::StoreInt64(frame.data() + timeOffset_, NowNs());
            client.Transport->Send(frame, transport::KcpChannel::Unreliable);
            if (measuring) ++stats.Sent;
        }
        // Frees the processor between rounds. The pause is part of the clients' tick lag, so a
        // longer one raises the measured delays.
        std::this_thread::sleep_for(std::chrono::microseconds(options_.ClientPauseUs));
    }
    // The Stats belong to a block in Execute that ends before the clients are destroyed, so no
    // client may keep a pointer to them.
    for (std::size_t i = first; i < last; ++i) clients_[i]->Sink = nullptr;
}

// Processor time used so far by the thread behind the clock. Only the difference between two
// readings is of use, and both must be taken while that thread still exists.
double ThreadCpuSeconds(clockid_t clock) {
    timespec at{};
    clock_gettime(clock, &at);
    return static_cast<double>(at.tv_sec) + static_cast<double>(at.tv_nsec) / 1e9;
}

// Runs the whole measurement and prints its figures. Once the server thread has started there is
// no early return: a failure only clears ok, so that the thread is always stopped and joined, as
// destroying a joinable std::thread would end the process.
bool LoadRun::Execute() {
    // The entity state every client sends, with a recognisable time so that its offset can be found.
    constexpr std::int64_t Marker = 0x1122334455667788;
    Types::NetworkEntityData state(0, 0, Types::EntityDataType::Car, Types::TransformData({10, 0.5f, -3}, {0, 0, 0, 1}, Marker));
    stateTemplate_ = Data::Converter::ConvertToMessage(state);
    std::array<std::uint8_t, 8> marker{};
    Data::WireWriter::StoreInt64(marker.data(), Marker);
    // Finding the marker's bytes gives the offset without knowing the message's layout.
    const auto at = std::search(stateTemplate_.begin(), stateTemplate_.end(), marker.begin(), marker.end());
    if (at == stateTemplate_.end()) {
        std::cerr << "The entity state carries no time field\n";
        return false;
    }
    timeOffset_ = static_cast<std::size_t>(at - stateTemplate_.begin());

    TorvenNet::Server::ServerLog log;
    log.Warning = [this](std::string_view line) {
        // The first few are shown after the figures (read once the server thread has ended).
        if (serverWarnings_.fetch_add(1, std::memory_order_relaxed) < 5) firstWarnings_.emplace_back(line);
    };
    log.Error = log.Warning;
    TorvenNet::Server::KcpGameServer::Settings settings;
    settings.Game.MaxConnections = static_cast<std::size_t>(options_.Clients) + 64;
    settings.Game.MaxRooms = static_cast<std::size_t>(options_.Clients);
    settings.Limits.MaxConnections = static_cast<std::size_t>(options_.Clients) + 64;
    settings.UnreliableBundleInterval = static_cast<std::uint32_t>(options_.BundleMs);
    // Only the server gets the recording network. The clients and the bare sender use network_
    // directly, so their datagrams stay out of the count.
    server_ = std::make_unique<TorvenNet::Server::KcpGameServer>(
        log, settings, std::make_shared<RecordingNetwork>(network_, *serverSends_));
    // Port 0 lets the system pick a free port, which Setup then asks the server for.
    if (!server_->Start(0)) {
        std::cerr << "The server cannot listen\n";
        return false;
    }
    // The server gets a processor of its own, which the client threads keep off, so that what is measured
    // is one server core rather than a core shared with the load; so does the bare sender, when there are
    // processors enough.
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    // With 8 processors the server takes number 7, the bare sender 6 and the clients 0 to 5. With
    // 2 the server takes 1 and the clients 0, and the bare sender gets no processor of its own.
    const unsigned serverProcessor = processors - 1;
    const bool bareProcessor = options_.BareSender && processors > 2;
    const unsigned clientProcessors = bareProcessor ? processors - 2 : serverProcessor;
    std::thread serverThread([this, serverProcessor, processors] {
        pthread_setname_np(pthread_self(), "game-server");  // so that a profile can pick its samples out
        if (processors > 1) {
            cpu_set_t only;
            CPU_ZERO(&only);
            CPU_SET(serverProcessor, &only);
            pthread_setaffinity_np(pthread_self(), sizeof only, &only);
        }
        server_->Run(stopServer_);
    });
    if (processors > 1) {
        cpu_set_t others;
        CPU_ZERO(&others);
        for (unsigned p = 0; p < clientProcessors; ++p) CPU_SET(p, &others);
        // Threads started from here on, the client threads among them, inherit this.
        pthread_setaffinity_np(pthread_self(), sizeof others, &others);
    }
    clockid_t serverClock{};
    // Read from this thread while the server runs, so it must not be used after the join below.
    pthread_getcpuclockid(serverThread.native_handle(), &serverClock);

    bool ok = Setup();
    std::unique_ptr<BareSender> bare;
    if (ok && options_.BareSender) {
        bare = std::make_unique<BareSender>(network_, *serverSends_, clients_.size(),
                                            bareProcessor ? std::optional<unsigned>(clientProcessors) : std::nullopt);
        if (!bare->Start()) {
            std::cerr << "The bare sender cannot open its sockets\n";
            ok = false;
        }
    }
    if (ok) {
        // No more threads than clients, so that no worker is left with an empty range.
        const int threads = std::max(1, std::min(options_.Threads, options_.Clients));
        // Sized before the workers start and not resized after, since each of them holds a
        // reference to its element.
        std::vector<Stats> stats(static_cast<std::size_t>(threads));
        std::vector<std::thread> workers;
        const std::size_t n = clients_.size();
        for (int t = 0; t < threads; ++t) {
            // Splits the clients as evenly as whole numbers allow: 10 clients on 4 threads give 0
            // to 2, 2 to 5, 5 to 7 and 7 to 10, the end being left out each time.
            const std::size_t first = n * static_cast<std::size_t>(t) / static_cast<std::size_t>(threads);
            const std::size_t last = n * static_cast<std::size_t>(t + 1) / static_cast<std::size_t>(threads);
            workers.emplace_back([this, first, last, &stats, t] { Worker(first, last, stats[static_cast<std::size_t>(t)]); });
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(options_.Warmup));
        // The counters run from the start of their threads, so they are read here and again after
        // the window, and the differences cover the measured seconds without the set-up and
        // warm-up.
        const double cpuStart = ThreadCpuSeconds(serverClock);
        const std::uint64_t datagramsStart = serverSends_->Count();
        const double bareCpuStart = bare ? ThreadCpuSeconds(bare->CpuClock()) : 0.0;
        const std::uint64_t bareStart = bare ? bare->Sent() : 0;
        const auto wallStart = Clock::now();
        measuring_ = true;
        std::this_thread::sleep_for(std::chrono::duration<double>(options_.Seconds));
        measuring_ = false;
        const double cpu = ThreadCpuSeconds(serverClock) - cpuStart;
        const double datagrams = static_cast<double>(serverSends_->Count() - datagramsStart);
        const double bareCpu = bare ? ThreadCpuSeconds(bare->CpuClock()) - bareCpuStart : 0.0;
        const double bareSent = bare ? static_cast<double>(bare->Sent() - bareStart) : 0.0;
        // The real length of the window, which can exceed the seconds asked for since a sleep may
        // overrun. The rates are divided by this.
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        stopWorkers_ = true;
        // The workers' figures are plain numbers, so they may be added up only after the join.
        for (auto& worker : workers) worker.join();
        if (bare) bare->Stop();

        Stats total;
        for (const Stats& s : stats) {
            total.Delays.Merge(s.Delays);
            total.Sent += s.Sent;
            total.Received += s.Received;
        }
        const int lost = static_cast<int>(std::count_if(clients_.begin(), clients_.end(), [](const auto& c) { return c->Lost; }));
        // Each state goes to everyone in the room but its sender: with 32 to a room, 1,000 sent
        // states should give 31,000 relayed. This takes every room to be full.
        const double expected = static_cast<double>(total.Sent) * (options_.RoomSize - 1);
        const double relayed = static_cast<double>(total.Received) / wall;
        // The room count is rounded up, so 40 clients with 32 to a room are 2 rooms. The CPU cost
        // is in milliseconds: 0.5 s for 400,000 relayed states is 1.25 ms per 1,000.
        std::printf("%5d clients %3d rooms, bundle %d ms: %8.0f states/s sent, %9.0f relayed/s (%5.1f%% of expected), "
                    "server CPU %5.1f%% of a core, %6.3f ms CPU per 1000 relayed, relay delay p50 %s ms p99 %s ms "
                    "p99.9 %s ms, %d connections lost, %d server warnings\n",
                    options_.Clients, (options_.Clients + options_.RoomSize - 1) / options_.RoomSize,
                    options_.BundleMs, static_cast<double>(total.Sent) / wall, relayed,
                    expected > 0 ? 100.0 * static_cast<double>(total.Received) / expected : 0.0, 100.0 * cpu / wall,
                    total.Received > 0 ? 1000.0 * cpu / (static_cast<double>(total.Received) / 1000.0) : 0.0,
                    total.Delays.Percentile(0.50).c_str(), total.Delays.Percentile(0.99).c_str(),
                    total.Delays.Percentile(0.999).c_str(), lost,
                    serverWarnings_.load());
        // Microseconds per datagram: 5 s of CPU for 1,000,000 datagrams is 5 us. Against a bare
        // sender at 2.5 us the ratio is 2, the server's own work costing as much again as the
        // sending.
        const double serverUs = datagrams > 0 ? 1e6 * cpu / datagrams : 0.0;
        std::printf("      %8.0f datagrams/s sent by the server, server CPU %.2f us per sent datagram", datagrams / wall,
                    serverUs);
        if (bare) {
            const double bareUs = bareSent > 0 ? 1e6 * bareCpu / bareSent : 0.0;
            std::printf(", bare sender %.2f us (%.0f datagrams/s, %llu not followed), ratio %.2f", bareUs,
                        bareSent / wall, static_cast<unsigned long long>(bare->Skipped()),
                        bareUs > 0 ? serverUs / bareUs : 0.0);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    // Reached after a failed set-up as well.
    stopServer_ = true;
    serverThread.join();
    for (const std::string& line : firstWarnings_) std::printf("    server warning: %s\n", line.c_str());
    clients_.clear();
    server_->Stop();
    return ok;
}

}  // namespace

// Does one run after another, each with a fresh LoadRun, and stops with exit code 1 at the first
// that fails.
int main(int argc, char** argv) {
    CLI::App cli{"Load test of the game server over UDP on 127.0.0.1"};
    std::vector<int> counts{256, 512, 1024};
    LoadRun::Options options;
    cli.add_option("--clients", counts, "Client counts to run, one run each (default 256 512 1024)")
        ->check(CLI::Range(2, 4096));
    // At least 2, since a state needs someone to be relayed to. It also keeps the divisions by the
    // room size valid.
    cli.add_option("--room-size", options.RoomSize, "Players per room (default 32)")->check(CLI::Range(2, 32));
    cli.add_option("--threads", options.Threads, "Threads that tick the clients (default 8)")->check(CLI::Range(1, 64));
    cli.add_option("--seconds", options.Seconds, "Measured seconds per run (default 10)")->check(CLI::Range(1.0, 600.0));
    cli.add_option("--warmup", options.Warmup, "Seconds of traffic before measuring (default 2)")->check(CLI::Range(0.0, 60.0));
    cli.add_option("--step-ms", options.StepMs, "Milliseconds between two states of a client (default 20)")
        ->check(CLI::Range(1, 1000));
    cli.add_option("--bundle-ms", options.BundleMs,
                   "Server's unreliable bundling interval in ms, 0 for none (default: the server's own)")
        ->check(CLI::Range(0, 100));
    // The leading exclamation mark is CLI11's notation for a flag that stores false when given.
    cli.add_flag("!--no-bare-sender", options.BareSender,
                 "Leave out the bare sender (the baseline for the server's CPU per sent datagram)");
    CLI11_PARSE(cli, argc, argv);

    // The transport's per-connection lines would drown the figures.
    platform::transport::Log::Info = [](std::string_view) {};
    platform::transport::Log::Warning = [](std::string_view) {};
    for (const int count : counts) {
        options.Clients = count;
        LoadRun run(options);
        if (!run.Execute()) return 1;
    }
    return 0;
}
