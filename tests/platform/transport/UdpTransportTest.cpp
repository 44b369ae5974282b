/*
 * Runs the client and server over real loopback sockets, in wall-clock time. Both ends are driven
 * from the test's own thread: nothing here ticks them except TickUntil, which alternates them
 * until a condition holds or a deadline passes. The last test leaves both aside and exercises two
 * bare sockets.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/transport/UdpNetwork.h"
#include "TransportHarness.h"

namespace {

using namespace transport_testing;
using platform::transport::Endpoint;
using platform::transport::KcpConfig;
using platform::transport::UdpNetwork;

// Client and server over real UDP on 127.0.0.1, the server on an ephemeral port, short time-outs.
class UdpTransportTest : public ::testing::Test {
protected:
    UdpTransportTest() {
        // Milliseconds, well under the 3 s that TickUntil waits by default, so a time-out has room
        // to show up before the test gives up.
        config.Timeout = 400;
        server.Make(config, network);
        // Port 0 lets the system pick a free one, so the real number can only be read after Start.
        EXPECT_TRUE(server.server->Start(0));
        port = server.server->LocalPort();
    }

    // The condition is tested before each round and once more after the deadline, so what the last
    // round brought about still counts. The result is that of the condition, not whether time ran
    // out.
    template <class Done>
    bool TickUntil(Done done, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            if (client) client->Tick();
            if (serverTicks) server.server->Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    void Connect(std::uint16_t to) {
        client = record.Make(config, network);
        client->Connect("127.0.0.1", to);
    }

    std::shared_ptr<UdpNetwork> network = std::make_shared<UdpNetwork>();
    KcpConfig config;
    ServerRecord server;
    ClientRecord record;
    // Empty until Connect, which is why TickUntil checks it. Declared after the record, so it is
    // destroyed before the vectors its callbacks write to.
    std::unique_ptr<platform::transport::KcpClient> client;
    std::uint16_t port = 0;
    // Set to false to make the server fall silent while its socket stays open.
    bool serverTicks = true;
};

TEST_F(UdpTransportTest, ReliableAndUnreliableMessagesCrossTheLoopback) {
    server.echo = true;
    Connect(port);
    std::vector<Bytes> sent;
    for (int i = 0; i < 50; ++i) {
        // Message 25 is 40960 bytes among others of 1 to 540, so a long transfer sits in the
        // middle of short ones and must not change their order.
        sent.push_back(Pattern(i == 25 ? 40 * 1024 : std::size_t(1 + i * 11), std::uint8_t(i)));
        client->Send(sent.back(), KcpChannel::Reliable);  // the first ones before the handshake completes
    }
    const Bytes datagram = Pattern(700, 9);
    client->Send(datagram, KcpChannel::Unreliable);
    ASSERT_TRUE(TickUntil([&] { return record.reliable.size() == sent.size(); }));
    // The server echoes what it received, so this one comparison covers content and order in both
    // directions.
    EXPECT_EQ(record.reliable, sent);
    ASSERT_TRUE(TickUntil([&] { return !server.unreliable.empty(); }));  // no loss on the loopback
    EXPECT_EQ(server.unreliable[0].second, datagram);
    EXPECT_EQ(record.events, (std::vector<std::string>{"connected"}));
}

TEST_F(UdpTransportTest, NobodyListeningEndsInDisconnected) {
    // A port that was just free: bind, note it, close.
    std::uint16_t dead = 0;
    {
        auto probe = network->Open(0, config);
        ASSERT_TRUE(probe);
        dead = probe->LocalPort();
    }
    Connect(dead);
    // Two events and no "connected" among them: the attempt itself timed out.
    ASSERT_TRUE(TickUntil([&] { return record.events.size() == 2; }));
    EXPECT_EQ(record.events, (std::vector<std::string>{"error:Timeout", "disconnected"}));
}

TEST_F(UdpTransportTest, SilentServerGivesTimeoutThenDisconnected) {
    Connect(port);
    ASSERT_TRUE(TickUntil([&] { return client->Connected(); }));
    serverTicks = false;
    ASSERT_TRUE(TickUntil([&] { return record.events.size() == 3; }));
    EXPECT_EQ(record.events, (std::vector<std::string>{"connected", "error:Timeout", "disconnected"}));
}

TEST_F(UdpTransportTest, DatagramsWithAWrongCookieChangeNothing) {
    Connect(port);
    ASSERT_TRUE(TickUntil([&] { return client->Connected(); }));
    // A socket of its own, so these datagrams also come from a port the server has not heard from
    // before.
    auto stranger = network->Open(0, config);
    ASSERT_TRUE(stranger);
    const Endpoint to = Endpoint::Ipv4(0x7F000001, port);
    stranger->SendTo(to, Bytes{2, 1, 2, 3, 4, 3, 9});  // data with a made-up cookie
    stranger->SendTo(to, Bytes{1, 9, 9, 9, 9, 0});     // reliable noise with a made-up cookie
    // The condition never holds, so this simply ticks both ends for 100 ms, giving the datagrams
    // time to be read.
    TickUntil([] { return false; }, std::chrono::milliseconds(100));
    // Still one: the stranger did not open a connection either.
    EXPECT_EQ(server.connected.size(), 1u);
    EXPECT_EQ(server.server->ConnectionCount(), 1u);
    EXPECT_TRUE(server.unreliable.empty());
    EXPECT_TRUE(client->Connected());
}

// The socket reads several datagrams per system call; each must still come out whole, in order and with
// its sender, however many were waiting and whatever their sizes.
TEST(UdpTransportSocketTest, BurstOfDatagramsIsReadWholeAndInOrder) {
    UdpNetwork network;
    const KcpConfig config;
    auto receiver = network.Open(0, config);
    auto sender = network.Open(0, config);
    ASSERT_TRUE(receiver && sender);
    const Endpoint to = Endpoint::Ipv4(0x7F000001, receiver->LocalPort());
    std::vector<Bytes> sent;
    for (int i = 0; i < 21; ++i) {
        // Datagrams 3, 11 and 19 have 60000 bytes, the rest 1 to 1941, so large and small ones lie
        // next to each other. All are sent before the first read and wait together at the
        // receiver.
        sent.push_back(Pattern(i % 8 == 3 ? 60000 : std::size_t(1 + i * 97), std::uint8_t(i)));
        ASSERT_TRUE(sender->SendTo(to, sent.back()));
    }
    std::vector<Bytes> got;
    // Large enough for any UDP datagram, whose length field has 16 bits.
    Bytes buffer(65536);
    Endpoint from;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The inner loop drains what is waiting; the outer one tries again until all have come or 2 s
    // have passed.
    while (got.size() < sent.size() && std::chrono::steady_clock::now() < end) {
        while (const auto size = receiver->ReceiveFrom(from, buffer)) {
            got.emplace_back(buffer.begin(), buffer.begin() + std::ptrdiff_t(*size));
            EXPECT_EQ(from.Port, sender->LocalPort());
        }
    }
    EXPECT_EQ(got, sent);
    // Nothing may be left over, such as a datagram handed out twice.
    EXPECT_FALSE(receiver->ReceiveFrom(from, buffer));
}

}  // namespace
