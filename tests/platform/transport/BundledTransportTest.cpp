#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Clock.h"
#include "platform/transport/MemoryNetwork.h"
#include "TransportHarness.h"

namespace {

using namespace transport_testing;
using platform::transport::DatagramNetwork;
using platform::transport::DatagramSocket;
using platform::transport::Endpoint;
using platform::transport::KcpConfig;
using platform::transport::MemoryNetwork;

constexpr std::uint16_t kPort = 25555;
constexpr std::uint8_t kBundle = 3;

// The in-memory link with every datagram sent written down, so that a test can see how messages were
// packed and read the connection's cookie.
class TapNetwork final : public DatagramNetwork {
public:
    struct Sent {
        std::uint16_t FromPort;
        Bytes Datagram;
    };

    explicit TapNetwork(std::shared_ptr<MemoryNetwork> inner) : inner_(std::move(inner)) {}

    std::optional<Endpoint> Resolve(const std::string& host, std::uint16_t port) override { return inner_->Resolve(host, port); }
    std::unique_ptr<DatagramSocket> Open(std::uint16_t port, const KcpConfig& config) override {
        auto socket = inner_->Open(port, config);
        return socket ? std::make_unique<Socket>(std::move(socket), sent) : nullptr;
    }
    std::uint32_t NowMs() const override { return inner_->NowMs(); }

    std::vector<Sent> sent;

private:
    class Socket final : public DatagramSocket {
    public:
        Socket(std::unique_ptr<DatagramSocket> inner, std::vector<Sent>& log) : inner_(std::move(inner)), log_(log) {}
        bool SendTo(const Endpoint& to, std::span<const std::uint8_t> datagram) override {
            log_.push_back({inner_->LocalPort(), Bytes(datagram.begin(), datagram.end())});
            return inner_->SendTo(to, datagram);
        }
        std::optional<std::size_t> ReceiveFrom(Endpoint& from, std::span<std::uint8_t> buffer) override {
            return inner_->ReceiveFrom(from, buffer);
        }
        std::uint16_t LocalPort() const override { return inner_->LocalPort(); }

    private:
        std::unique_ptr<DatagramSocket> inner_;
        std::vector<Sent>& log_;
    };

    std::shared_ptr<MemoryNetwork> inner_;
};

// A connected client and server on a clean in-memory link, stepped 1 ms at a time; the server bundles.
class BundledTransportTest : public ::testing::Test {
protected:
    void Open(std::uint32_t bundleMs, int mtu = 1200) {
        KcpConfig config;
        config.Mtu = mtu;
        config.UnreliableBundleInterval = bundleMs;
        server.Make(config, tap);
        ASSERT_TRUE(server.server->Start(kPort));
        client = record.Make(config, tap);
        client->Connect("127.0.0.1", kPort);
        ASSERT_TRUE(StepUntil([&] { return client->Connected() && server.connected.size() == 1; }));
        Step(50);  // the handshake's acknowledgements settle
        tap->sent.clear();
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock->Advance(0.001);
            client->Tick();
            server.server->Tick();
        }
    }
    template <class Done>
    bool StepUntil(Done done, int limit = 5000) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    // The unreliable datagrams (plain or bundled) the server has sent since the last clear.
    std::vector<Bytes> ServerUnreliable() const {
        std::vector<Bytes> out;
        for (const auto& sent : tap->sent)
            if (sent.FromPort == kPort && sent.Datagram[0] != std::uint8_t(KcpChannel::Reliable)) out.push_back(sent.Datagram);
        return out;
    }
    int ServerId() const { return server.connected.front(); }

    std::shared_ptr<engine::SimClock> clock = std::make_shared<engine::SimClock>();
    std::shared_ptr<MemoryNetwork> memory = MemoryNetwork::Create(clock, 7);
    std::shared_ptr<TapNetwork> tap = std::make_shared<TapNetwork>(memory);
    ServerRecord server;
    ClientRecord record;
    std::unique_ptr<platform::transport::KcpClient> client;
};

TEST_F(BundledTransportTest, MessagesOfOneIntervalLeaveInOneDatagramAndArriveAsThemselves) {
    Open(5);
    std::vector<Bytes> sent;
    for (int i = 0; i < 6; ++i) {
        sent.push_back(Pattern(std::size_t(1 + i * 13), std::uint8_t(i)));
        server.server->Send(ServerId(), sent.back(), KcpChannel::Unreliable);
    }
    // Nothing leaves before the oldest message has waited the interval, then one bundle does.
    Step(4);
    EXPECT_TRUE(ServerUnreliable().empty());
    EXPECT_TRUE(record.unreliable.empty());
    Step(2);
    const auto datagrams = ServerUnreliable();
    ASSERT_EQ(datagrams.size(), 1u);
    EXPECT_EQ(datagrams[0][0], kBundle);
    EXPECT_EQ(record.unreliable, sent);
    EXPECT_TRUE(record.reliable.empty());

    // A message alone in its interval keeps the plain form.
    tap->sent.clear();
    server.server->Send(ServerId(), sent[2], KcpChannel::Unreliable);
    Step(6);
    ASSERT_EQ(ServerUnreliable().size(), 1u);
    EXPECT_EQ(ServerUnreliable()[0][0], std::uint8_t(KcpChannel::Unreliable));
    EXPECT_EQ(record.unreliable.back(), sent[2]);
}

TEST_F(BundledTransportTest, WithoutAnIntervalEveryMessageLeavesAtOnceOnItsOwn) {
    Open(0);
    for (std::uint8_t i = 1; i <= 3; ++i) server.server->Send(ServerId(), Bytes{i, i}, KcpChannel::Unreliable);
    const auto datagrams = ServerUnreliable();
    ASSERT_EQ(datagrams.size(), 3u);
    for (const Bytes& datagram : datagrams) EXPECT_EQ(datagram[0], std::uint8_t(KcpChannel::Unreliable));
    Step();
    EXPECT_EQ(record.unreliable, (std::vector<Bytes>{{1, 1}, {2, 2}, {3, 3}}));
}

TEST_F(BundledTransportTest, ABundleNeverExceedsTheMtuAndAMessageTooLargeToShareLeavesAlone) {
    constexpr int kMtu = 200;  // 195 bytes after the header: three entries of 2 + 1 + 60
    Open(5, kMtu);
    std::vector<Bytes> sent;
    for (int i = 0; i < 10; ++i) sent.push_back(Pattern(60, std::uint8_t(i)));
    sent.insert(sent.begin() + 7, Pattern(kMtu - 6, 99));  // the largest unreliable message there is
    for (const Bytes& message : sent) server.server->Send(ServerId(), message, KcpChannel::Unreliable);
    Step(6);
    const auto datagrams = ServerUnreliable();
    std::vector<std::uint8_t> channels;
    for (const Bytes& datagram : datagrams) {
        EXPECT_LE(datagram.size(), std::size_t(kMtu));
        channels.push_back(datagram[0]);
    }
    // Three and three bundled, then the seventh alone (the large one flushes it), the large one plain,
    // then three bundled at the interval.
    EXPECT_EQ(channels, (std::vector<std::uint8_t>{kBundle, kBundle, 2, 2, kBundle}));
    EXPECT_EQ(record.unreliable, sent);
}

TEST_F(BundledTransportTest, ADisconnectSendsTheWaitingMessagesBeforeTheGoodbye) {
    Open(5);
    server.server->Send(ServerId(), Bytes{4, 5}, KcpChannel::Unreliable);
    server.server->Send(ServerId(), Bytes{6}, KcpChannel::Unreliable);
    server.server->Disconnect(ServerId());
    ASSERT_TRUE(StepUntil([&] { return record.events.size() == 2; }, 100));
    EXPECT_EQ(record.unreliable, (std::vector<Bytes>{{4, 5}, {6}}));
    EXPECT_EQ(record.events, (std::vector<std::string>{"connected", "disconnected"}));
}

// A bundle that breaks its form is dropped whole, on either side, and the connection carries on.
TEST_F(BundledTransportTest, AMalformedBundleIsDroppedWholeAndTheConnectionKeepsWorking) {
    Open(5);
    // The client's datagrams now carry the connection's cookie.
    client->Send(Bytes{1}, KcpChannel::Reliable);
    ASSERT_TRUE(StepUntil([&] { return server.reliable.size() == 1; }));
    const auto fromClient = std::find_if(tap->sent.begin(), tap->sent.end(), [&](const auto& s) { return s.FromPort != kPort; });
    ASSERT_NE(fromClient, tap->sent.end());
    const Bytes header(fromClient->Datagram.begin(), fromClient->Datagram.begin() + 5);
    const Endpoint clientAt = Endpoint::Ipv4(0x7F000001, client->LocalPort());
    const Endpoint serverAt = Endpoint::Ipv4(0x7F000001, kPort);
    const auto bundle = [&](const Bytes& entries) {
        Bytes datagram = header;
        datagram[0] = kBundle;
        datagram.insert(datagram.end(), entries.begin(), entries.end());
        return datagram;
    };
    const Bytes good{3, 0, 3, 'a', 'b'};  // one well-formed entry, ahead of every fault
    const struct {
        const char* name;
        Bytes rest;
    } cases[] = {
        {"length past the end", {5, 0, 3, 'c'}},
        {"zero length", {0, 0}},
        {"zero lengths to the end", {0, 0, 0, 0, 0, 0}},
        {"kind without a payload", {1, 0, 3}},
        {"truncated length", {2}},
        {"not a data message", {2, 0, 4, 'x'}},
        {"length near 64 KiB", {0xFF, 0xFF, 3, 'c'}},
        {"no entry at all", {}},
    };
    for (const auto& c : cases) {
        Bytes entries;  // no fault given: the bundle is the header alone
        if (!c.rest.empty()) {
            entries = good;
            entries.insert(entries.end(), c.rest.begin(), c.rest.end());
        }
        const auto datagram = bundle(entries);
        // Towards the server and towards the client.
        memory->Inject(clientAt, serverAt, datagram);
        memory->Inject(serverAt, clientAt, datagram);
        Step();
        EXPECT_TRUE(server.unreliable.empty()) << c.name;
        EXPECT_TRUE(record.unreliable.empty()) << c.name;
        EXPECT_TRUE(client->Connected()) << c.name;
        EXPECT_EQ(server.server->ConnectionCount(), 1u) << c.name;
    }

    // Well-formed bundles still read, and the connection still carries both channels.
    const Bytes wellFormed = bundle({3, 0, 3, 'a', 'b', 2, 0, 3, 'c'});
    memory->Inject(clientAt, serverAt, wellFormed);
    memory->Inject(serverAt, clientAt, wellFormed);
    Step();
    ASSERT_EQ(server.unreliable.size(), 2u);
    EXPECT_EQ(server.unreliable[0].second, (Bytes{'a', 'b'}));
    EXPECT_EQ(server.unreliable[1].second, (Bytes{'c'}));
    EXPECT_EQ(record.unreliable, (std::vector<Bytes>{{'a', 'b'}, {'c'}}));
    client->Send(Bytes{8}, KcpChannel::Unreliable);
    client->Send(Bytes{9}, KcpChannel::Reliable);
    ASSERT_TRUE(StepUntil([&] { return server.unreliable.size() == 3 && server.reliable.size() == 2; }));
}

}  // namespace
