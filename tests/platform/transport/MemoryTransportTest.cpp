#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Clock.h"
#include "platform/transport/MemoryNetwork.h"
#include "TransportHarness.h"

namespace {

using namespace transport_testing;
using platform::transport::Endpoint;
using platform::transport::KcpConfig;
using platform::transport::MemoryNetwork;

constexpr std::uint16_t kMemoryPort = 25555;

// Client and server on the in-memory link, stepped 5 ms at a time on a simulated clock.
class MemoryTransportTest : public ::testing::Test {
protected:
    MemoryTransportTest() {
        config.Timeout = 2000;
        server.Make(config, network);
        EXPECT_TRUE(server.server->Start(kMemoryPort));
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock->Advance(0.005);
            if (client) client->Tick();
            if (serverTicks) server.server->Tick();
        }
    }
    template <class Done>
    bool StepUntil(Done done, int limit = 20000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Connect(const std::string& host = "127.0.0.1", std::uint16_t port = kMemoryPort) {
        client = record.Make(config, network);
        client->Connect(host, port);
    }

    std::shared_ptr<engine::SimClock> clock = std::make_shared<engine::SimClock>();
    std::shared_ptr<MemoryNetwork> network = MemoryNetwork::Create(clock, 42);
    KcpConfig config;
    ServerRecord server;
    ClientRecord record;
    std::unique_ptr<platform::transport::KcpClient> client;
    bool serverTicks = true;
};

TEST_F(MemoryTransportTest, ReliableMessagesArriveIntactAndInOrderThroughLossAndReordering) {
    network->SetConditions({.Loss = 0.25, .Duplicate = 0.05, .Reorder = 0.3, .DelayMs = 2, .ReorderMs = 30});
    server.echo = true;
    Connect();
    // Queued before the handshake completes: kept, then sent.
    std::vector<Bytes> sent;
    for (int i = 0; i < 200; ++i) {
        sent.push_back(Pattern(i == 100 ? 40 * 1024 : std::size_t(1 + (i * 37) % 900), std::uint8_t(i)));
        client->Send(sent.back(), KcpChannel::Reliable);
        if (i == 0) {
            EXPECT_TRUE(client->Connecting());
        }
    }
    ASSERT_TRUE(StepUntil([&] { return record.reliable.size() == sent.size(); }));
    ASSERT_EQ(server.reliable.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(server.reliable[i].second, sent[i]) << i;
        EXPECT_EQ(record.reliable[i], sent[i]) << i;  // and the echo back, in order too
    }
    EXPECT_EQ(record.events, (std::vector<std::string>{"connected"}));
    EXPECT_GT(network->Lost(), 0u);
}

TEST_F(MemoryTransportTest, UnreliableMessagesArriveWholeOrNotAtAll) {
    network->SetConditions({.Loss = 0.25, .Duplicate = 0.1, .Reorder = 0.3, .DelayMs = 1, .ReorderMs = 20});
    Connect();
    const Bytes early = Pattern(50, 200);
    client->Send(early, KcpChannel::Unreliable);  // before the handshake: kept and sent after it
    ASSERT_TRUE(StepUntil([&] { return client->Connected(); }));
    std::vector<Bytes> sent;
    for (int i = 0; i < 200; ++i) {
        sent.push_back(Pattern(std::size_t(1 + (i * 53) % 1100), std::uint8_t(i)));
        client->Send(sent.back(), KcpChannel::Unreliable);
        Step();
    }
    Step(100);
    ASSERT_FALSE(server.unreliable.empty());
    EXPECT_LT(server.unreliable.size(), sent.size() + 40);
    int whole = 0;
    for (const auto& [id, message] : server.unreliable) {
        const bool known = message == early || std::find(sent.begin(), sent.end(), message) != sent.end();
        EXPECT_TRUE(known) << "a message arrived cut or mixed: " << message.size() << " bytes";
        whole += known;
    }
    EXPECT_GT(whole, 100);  // about three in four get through
}

TEST_F(MemoryTransportTest, MessageQueuedBeforeTheHandshakeArrivesOnACleanLink) {
    Connect();
    client->Send(Bytes{1, 2, 3}, KcpChannel::Reliable);
    client->Send(Bytes{4, 5}, KcpChannel::Unreliable);
    ASSERT_TRUE(StepUntil([&] { return server.reliable.size() == 1 && server.unreliable.size() == 1; }));
    EXPECT_EQ(server.reliable[0].second, (Bytes{1, 2, 3}));
    EXPECT_EQ(server.unreliable[0].second, (Bytes{4, 5}));
    EXPECT_EQ(server.connected, (std::vector<int>{1}));
}

TEST_F(MemoryTransportTest, SilentPeerGivesTimeoutThenDisconnected) {
    Connect();
    ASSERT_TRUE(StepUntil([&] { return client->Connected(); }));
    serverTicks = false;  // the server goes quiet: no acks, no keep-alives
    ASSERT_TRUE(StepUntil([&] { return record.events.size() == 3; }, 1000));
    EXPECT_EQ(record.events, (std::vector<std::string>{"connected", "error:Timeout", "disconnected"}));
    EXPECT_FALSE(client->Connected());
}

TEST_F(MemoryTransportTest, KeepAliveHoldsAnIdleConnectionPastTheTimeout) {
    Connect();
    ASSERT_TRUE(StepUntil([&] { return client->Connected(); }));
    Step(2000);  // 10 s idle, timeout 2 s
    EXPECT_TRUE(client->Connected());
    EXPECT_EQ(server.server->ConnectionCount(), 1u);
}

TEST_F(MemoryTransportTest, FailedConnectsEndInDisconnected) {
    struct Case {
        const char* host;
        std::uint16_t port;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{"127.0.0.1", 4000, {"error:Timeout", "disconnected"}},
                          Case{"no-such-host.invalid", kMemoryPort, {"error:DnsResolve", "disconnected"}}}) {
        SCOPED_TRACE(c.host);
        record = {};
        Connect(c.host, c.port);
        client->Send(Bytes{1}, KcpChannel::Reliable);  // kept while connecting, dropped with the attempt
        ASSERT_TRUE(StepUntil([&] { return record.events.size() == 2; }, 1000));
        EXPECT_EQ(record.events, c.events);
        EXPECT_FALSE(client->Connecting());
    }
    EXPECT_TRUE(server.reliable.empty());
}

TEST_F(MemoryTransportTest, DatagramWithAWrongCookieChangesNothing) {
    Connect();
    ASSERT_TRUE(StepUntil([&] { return client->Connected(); }));
    const Endpoint from = Endpoint::Ipv4(0x7F000001, client->LocalPort());
    const Endpoint to = Endpoint::Ipv4(0x7F000001, kMemoryPort);
    // A goodbye and a data message from the client's own address, with cookies it never had.
    for (std::uint32_t cookie : {0u, 1u, 0xDEADBEEFu}) {
        const Bytes bye{2, std::uint8_t(cookie), std::uint8_t(cookie >> 8), std::uint8_t(cookie >> 16),
                        std::uint8_t(cookie >> 24), 4};
        const Bytes data{2, std::uint8_t(cookie), std::uint8_t(cookie >> 8), std::uint8_t(cookie >> 16),
                         std::uint8_t(cookie >> 24), 3, 9, 9};
        network->Inject(from, to, bye);
        network->Inject(from, to, data);
        // And towards the client, as if from the server.
        network->Inject(to, from, bye);
    }
    Step(20);
    EXPECT_TRUE(client->Connected());
    EXPECT_EQ(server.server->ConnectionCount(), 1u);
    EXPECT_TRUE(server.unreliable.empty());
    EXPECT_TRUE(server.disconnected.empty());
    // The connection still works.
    client->Send(Bytes{7}, KcpChannel::Reliable);
    ASSERT_TRUE(StepUntil([&] { return server.reliable.size() == 1; }));
}

TEST_F(MemoryTransportTest, DisconnectReachesThePeer) {
    Connect();
    ASSERT_TRUE(StepUntil([&] { return client->Connected(); }));
    client->Disconnect();
    EXPECT_EQ(record.events, (std::vector<std::string>{"connected", "disconnected"}));
    ASSERT_TRUE(StepUntil([&] { return server.disconnected.size() == 1; }, 100));
    EXPECT_EQ(server.server->ConnectionCount(), 0u);

    // And the other way: the server drops a client.
    record = {};
    Connect();
    // The client counts itself connected on the server's hello; the server once the client's answer arrives.
    ASSERT_TRUE(StepUntil([&] { return client->Connected() && server.connected.size() == 2; }));
    server.server->Disconnect(server.connected.back());
    ASSERT_TRUE(StepUntil([&] { return record.events.size() == 2; }, 100));
    EXPECT_EQ(record.events, (std::vector<std::string>{"connected", "disconnected"}));
}

TEST_F(MemoryTransportTest, ServerKeepsManyConnectionsApartOnOnePort) {
    std::vector<ClientRecord> records(3);
    std::vector<std::unique_ptr<platform::transport::KcpClient>> clients;
    for (auto& r : records) {
        clients.push_back(r.Make(config, network));
        clients.back()->Connect("localhost", kMemoryPort);
    }
    for (int i = 0; i < 400; ++i) {
        clock->Advance(0.005);
        for (auto& c : clients) c->Tick();
        server.server->Tick();
    }
    ASSERT_EQ(server.connected.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) server.server->Send(server.connected[i], Pattern(10, std::uint8_t(i)), KcpChannel::Reliable);
    for (int i = 0; i < 100; ++i) {
        clock->Advance(0.005);
        server.server->Tick();
        for (auto& c : clients) c->Tick();
    }
    // Each got exactly the message for its own connection (ids are handed out in handshake order, which on
    // this clean link is connect order).
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(records[i].reliable.size(), 1u);
        EXPECT_EQ(records[i].reliable[0], Pattern(10, std::uint8_t(i)));
    }
}

TEST_F(MemoryTransportTest, MessagesThatCannotBeSentAreRefusedWithInvalidSend) {
    Connect();
    ASSERT_TRUE(StepUntil([&] { return client->Connected(); }));
    client->Send(Bytes{}, KcpChannel::Reliable);
    client->Send(Pattern(std::size_t(config.Mtu), 1), KcpChannel::Unreliable);
    client->Send(Pattern(200 * 1024, 1), KcpChannel::Reliable);
    EXPECT_EQ(record.events, (std::vector<std::string>{"connected", "error:InvalidSend", "error:InvalidSend",
                                                       "error:InvalidSend"}));
    // The largest unreliable message still goes.
    client->Send(Pattern(std::size_t(config.Mtu) - 6, 2), KcpChannel::Unreliable);
    ASSERT_TRUE(StepUntil([&] { return server.unreliable.size() == 1; }, 100));
    EXPECT_TRUE(client->Connected());
}

// The retransmission time-out floor is the configuration's: a lost segment is resent after about the floor
// once the round-trip estimate has settled below it, not after the no-delay mode's own 30 ms.
TEST(MemoryTransportFloorTest, LostSegmentIsResentAfterTheConfiguredFloor) {
    struct Case {
        std::uint32_t minRto;
        std::uint32_t earliestMs, latestMs;  // from the send to the arrival, 1 ms of it the link's delay
    };
    for (const Case c : {Case{0, 30, 33}, Case{5, 5, 8}, Case{12, 12, 15}}) {
        SCOPED_TRACE(c.minRto);
        auto clock = std::make_shared<engine::SimClock>();
        auto network = MemoryNetwork::Create(clock, 9);
        network->SetConditions({.DelayMs = 1});
        KcpConfig config;
        config.Interval = 1;
        config.MinRto = c.minRto;
        ServerRecord server;
        server.Make(config, network);
        ASSERT_TRUE(server.server->Start(kMemoryPort));
        ClientRecord record;
        auto client = record.Make(config, network);
        client->Connect("127.0.0.1", kMemoryPort);
        const auto step = [&] {
            clock->Advance(0.001);
            client->Tick();
            server.server->Tick();
        };
        const auto deliver = [&](std::uint8_t tag) {
            const std::size_t before = server.reliable.size();
            client->Send(Bytes{tag}, KcpChannel::Reliable);
            const std::uint32_t sent = network->NowMs();
            for (int i = 0; i < 1000 && server.reliable.size() == before; ++i) step();
            EXPECT_EQ(server.reliable.size(), before + 1);
            return network->NowMs() - sent;
        };
        // A clean exchange first, so the estimate settles at the 2 ms path.
        for (int i = 0; i < 200 && !client->Connected(); ++i) step();
        ASSERT_TRUE(client->Connected());
        for (std::uint8_t i = 0; i < 20; ++i) ASSERT_LE(deliver(i), 3u);

        network->SetConditions({.Loss = 1.0, .DelayMs = 1});
        client->Send(Bytes{99}, KcpChannel::Reliable);
        const std::uint32_t sent = network->NowMs();
        step();  // the segment leaves and is lost
        network->SetConditions({.DelayMs = 1});
        for (int i = 0; i < 1000 && server.reliable.back().second != Bytes{99}; ++i) step();
        ASSERT_EQ(server.reliable.back().second, Bytes{99});
        const std::uint32_t took = network->NowMs() - sent;
        EXPECT_GE(took, c.earliestMs);
        EXPECT_LE(took, c.latestMs);
    }
}

// Acks ride with the data that answers them: a request and its echo cost one datagram each way. An ack with
// nothing to ride on still leaves within one interval, before the peer would resend.
TEST_F(MemoryTransportTest, AcksRideWithRepliesAndOtherwiseLeaveWithinAnInterval) {
    network->SetConditions({.DelayMs = 1});
    server.echo = true;
    Connect();
    ASSERT_TRUE(StepUntil([&] { return client->Connected(); }));
    const auto stepMs = [&](int ms) {
        for (int i = 0; i < ms; ++i) {
            clock->Advance(0.001);
            client->Tick();
            server.server->Tick();
        }
    };
    stepMs(50);  // everything of the handshake acknowledged
    const std::uint64_t quiet = network->Sent();
    client->Send(Bytes{1}, KcpChannel::Reliable);
    for (int i = 0; i < 100 && record.reliable.empty(); ++i) stepMs(1);
    ASSERT_EQ(record.reliable.size(), 1u);
    EXPECT_EQ(network->Sent() - quiet, 2u);  // the message, then the echo carrying the ack

    const std::uint64_t echoed = network->Sent();
    stepMs(int(config.Interval));
    EXPECT_EQ(network->Sent() - echoed, 1u);  // the client's ack of the echo, on its own
    stepMs(100);
    EXPECT_EQ(network->Sent() - echoed, 1u);  // and nothing resent
    EXPECT_EQ(record.reliable.size(), 1u);
}

TEST_F(MemoryTransportTest, AServerConnectionThatHearsNothingStillResendsPingsAndTimesOut) {
    Connect();
    ASSERT_TRUE(StepUntil([&] { return client->Connected() && server.connected.size() == 1; }));
    Step(20);  // the handshake's acknowledgements settle
    // From here on only the server ticks and nothing reaches its connection: all it does is due by time.
    const auto serverAlone = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            clock->Advance(0.005);
            server.server->Tick();
        }
    };
    network->SetConditions({.Loss = 1});
    server.server->Send(server.connected.front(), Bytes{7, 7}, KcpChannel::Reliable);
    server.server->Tick();  // its first copy is lost
    network->SetConditions({});
    serverAlone(60);
    client->Tick();  // reads the copy resent meanwhile (and acknowledges it later, which the server never hears)
    EXPECT_EQ(record.reliable, (std::vector<Bytes>{{7, 7}}));

    const std::uint64_t quiet = network->Sent();
    serverAlone(220);
    EXPECT_GT(network->Sent(), quiet);  // a keep-alive left within the second
    EXPECT_TRUE(server.disconnected.empty());
    serverAlone(200);  // over 2 s since the server last heard the client (its ack), past the time-out
    EXPECT_EQ(server.disconnected.size(), 1u);
    ASSERT_FALSE(server.errors.empty());
    EXPECT_EQ(server.errors.front().second, ErrorCode::Timeout);
}

}  // namespace
