#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Clock.h"
#include "platform/transport/MemoryNetwork.h"
#include "LiveHeapBytes.h"
#include "TransportHarness.h"

namespace {

using namespace transport_testing;
using platform::transport::KcpConfig;
using platform::transport::MemoryNetwork;

constexpr std::uint16_t kUnackedPort = 25557;

// 100 clients connect and then hear nothing more (their sockets close without a word), while the server
// answers each with large reliable messages, as it would a client asking again and again for a long room
// list. None of it is ever acknowledged.
TEST(UnacknowledgedBytesTest, ClientsThatNeverAcknowledgeAreCutOffAtTheCapAndLeaveNothingBehind) {
    constexpr int kClients = 100;
    constexpr int kAnswers = 5;
    const Bytes answer = Pattern(100 * 1024, 3);
    auto clock = std::make_shared<engine::SimClock>();
    auto network = MemoryNetwork::Create(clock, 5);
    KcpConfig config;
    ServerRecord server;
    server.limits.MaxHandshakes = kClients;
    server.Make(config, network);
    ASSERT_TRUE(server.server->Start(kUnackedPort));
    server.connected.reserve(kClients);
    server.disconnected.reserve(kClients);
    server.errors.reserve(2 * kClients);
    auto step = [&] {
        clock->Advance(0.005);
        server.server->Tick();
    };
    const std::size_t before = LiveHeapBytes();
    {
        std::vector<ClientRecord> records(kClients);
        std::vector<std::unique_ptr<platform::transport::KcpClient>> clients;
        for (auto& r : records) {
            clients.push_back(r.Make(config, network));
            clients.back()->Connect("127.0.0.1", kUnackedPort);
        }
        for (int i = 0; i < 400 && server.connected.size() < std::size_t(kClients); ++i) {
            for (auto& c : clients) c->Tick();
            step();
        }
        ASSERT_EQ(server.connected.size(), std::size_t(kClients));
    }

    std::size_t peak = 0;
    for (int round = 0; round < kAnswers; ++round) {
        for (int id : server.connected)
            if (std::find(server.disconnected.begin(), server.disconnected.end(), id) == server.disconnected.end())
                server.server->Send(id, answer, KcpChannel::Reliable);
        peak = std::max(peak, LiveHeapBytes());
        step();
    }
    step();
    step();  // what the closed connections held is freed at the tick after they close

    ASSERT_EQ(server.disconnected.size(), std::size_t(kClients));
    EXPECT_EQ(std::count_if(server.errors.begin(), server.errors.end(),
                            [](const auto& e) { return e.second == ErrorCode::Congestion; }),
              kClients);
    // Each held at most its cap at any time, and nothing of it is left.
    EXPECT_LT(peak - before, std::size_t(kClients) * (config.MaxUnacknowledgedBytes + 64 * 1024));
    EXPECT_LT(LiveHeapBytes() - before, 16u * 1024);
    EXPECT_EQ(server.server->ConnectionCount(), 0u);
}

}  // namespace
