/*
 * Drives a transport server over an in-memory network with a simulated clock and checks how it
 * treats opening hellos that are unproven, stale, forged, replayed or sent in bulk. The expected
 * path is a hello, a challenge in reply, a second hello echoing it, a half-open connection, and a
 * reported connection once the client shows it hears the server. HelloAfter makes both kinds of
 * hello without a network, while HandRolledClient sends and records raw datagrams. Time moves only
 * when a test advances the clock, mostly through the fixture's Step, so a test decides when limits
 * run out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Clock.h"
#include "platform/transport/KcpPeer.h"
#include "platform/transport/Log.h"
#include "platform/transport/MemoryNetwork.h"
#include "LiveHeapBytes.h"
#include "TransportHarness.h"

namespace {

using namespace transport_testing;
using namespace platform::transport;

constexpr std::uint16_t kHandshakePort = 25556;
constexpr std::uint32_t kHandshakeLoopback = 0x7F000001;

KcpPeer::Events QuietEvents() {
    return {[] {}, [](std::span<const std::uint8_t>, KcpChannel) {}, [] {}, [](ErrorCode, const std::string&) {}};
}

// The hello a client opens with and the one it sends after `challenge`, as the client's own code writes them.
Bytes HelloAfter(const KcpConfig& config, const Bytes* challenge) {
    // Each datagram the peer sends overwrites this one, so the caller gets the last: the plain
    // hello without a challenge, or the echoing hello once the challenge has been put in and the
    // peer ticked again.
    Bytes last;
    KcpPeer peer(KcpPeer::Role::Client, config, 0, [&](std::span<const std::uint8_t> d) { last.assign(d.begin(), d.end()); },
                 QuietEvents(), 0);
    peer.Tick(0);
    if (challenge) {
        peer.Input(*challenge, 0);
        peer.Tick(0);
    }
    return last;
}

// A client put together by hand on its own socket, so a test sees every datagram either way and can stop
// listening (`deaf`) like a forged address that never hears the server.
struct HandRolledClient {
    // The callbacks capture this, so the object must stay where it was built. Tests keep it as a
    // local and pass it by reference or pointer.
    HandRolledClient(MemoryNetwork& network, const KcpConfig& config, Endpoint server)
        : socket(network.Open(0, config)), server(server) {
        KcpPeer::Events events = QuietEvents();
        events.connected = [this] { connected = true; };
        events.data = [this](std::span<const std::uint8_t> m, KcpChannel) { data.emplace_back(m.begin(), m.end()); };
        peer = std::make_unique<KcpPeer>(
            KcpPeer::Role::Client, config, 0,
            [this](std::span<const std::uint8_t> d) {
                // Recorded in sending order before it goes out, so a test can pick a datagram by
                // position and replay it byte for byte.
                sent.emplace_back(d.begin(), d.end());
                this->socket->SendTo(this->server, d);
            },
            std::move(events), network.NowMs());
    }
    Endpoint Address() const { return Endpoint::Ipv4(kHandshakeLoopback, socket->LocalPort()); }
    // Empties the socket, then gives the peer its turn. A deaf client still records what arrives,
    // but its peer gets neither Input nor Tick, so it neither answers nor resends, and the test
    // sends by hand through the socket.
    void Pump(std::uint32_t nowMs) {
        Bytes buffer(65536);
        Endpoint from;
        while (const auto size = socket->ReceiveFrom(from, buffer)) {
            received.emplace_back(buffer.begin(), buffer.begin() + std::ptrdiff_t(*size));
            if (!deaf) peer->Input(received.back(), nowMs);
        }
        if (!deaf) peer->Tick(nowMs);
    }
    static std::size_t Total(const std::vector<transport_testing::Bytes>& datagrams) {
        std::size_t total = 0;
        for (const auto& d : datagrams) total += d.size();
        return total;
    }

    std::unique_ptr<DatagramSocket> socket;
    Endpoint server;
    std::unique_ptr<KcpPeer> peer;
    std::vector<transport_testing::Bytes> sent, received, data;
    bool connected = false;
    bool deaf = false;
};

// Counts the transport's log lines while it lives.
struct LogCounter {
    // The default member initialisers run before this body, so info, warning and error already
    // hold the earlier outputs when all three are replaced.
    LogCounter() {
        using platform::transport::Log;
        Log::Info = Log::Warning = Log::Error = [this](std::string_view) { ++lines; };
    }
    // The installed outputs point at this counter, so they have to be taken out before it is gone.
    ~LogCounter() {
        using platform::transport::Log;
        Log::Info = info;
        Log::Warning = warning;
        Log::Error = error;
    }
    platform::transport::Log::Output info = platform::transport::Log::Info;
    platform::transport::Log::Output warning = platform::transport::Log::Warning;
    platform::transport::Log::Output error = platform::transport::Log::Error;
    int lines = 0;
};

// The table's cases are handed the fixture, so its members are public.
class HandshakeTest : public ::testing::Test {
public:
    HandshakeTest() {
        // Set before Make so the server starts with it. Tests build their hellos from the same
        // config, which keeps both sides in agreement.
        config.Timeout = 2000;
        server.Make(config, network);
        EXPECT_TRUE(server.server->Start(kHandshakePort));
    }
    // Each step is 5 ms. Registered clients are pumped before the server ticks, so they see what
    // the server sends in one step no earlier than the next. A client not in pumped has to be
    // pumped by the test itself.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            clock->Advance(0.005);
            for (auto* c : pumped) c->Pump(network->NowMs());
            server.server->Tick();
        }
    }
    Endpoint Spoofed(int i) const { return Endpoint::Ipv4(0x0A000000u + std::uint32_t(i / 250), std::uint16_t(40000 + i)); }

    // Declared ahead of the network, which is created from it, because members are initialised in
    // declaration order.
    std::shared_ptr<engine::SimClock> clock = std::make_shared<engine::SimClock>();
    std::shared_ptr<MemoryNetwork> network = MemoryNetwork::Create(clock, 7);
    KcpConfig config;
    ServerRecord server;
    const Endpoint serverAt = Endpoint::Ipv4(kHandshakeLoopback, kHandshakePort);
    // Not owned: a client registered here must outlive the last Step.
    std::vector<HandRolledClient*> pumped;
};

TEST_F(HandshakeTest, AHelloWithoutAFreshChallengeForItsAddressGetsOnlyAChallengeNoLargerThanItself) {
    // Each case: the hello `sender` sends, given a socket `other` at another address.
    struct Case {
        const char* name;
        std::function<Bytes(HandshakeTest&, HandRolledClient& sender, HandRolledClient& other)> hello;
    };
    // Runs the first half of the handshake by hand for one client. Clearing received afterwards
    // lets the test count only the replies to the hello under test.
    auto challengeFor = [](HandshakeTest& t, HandRolledClient& client) {
        client.socket->SendTo(t.serverAt, HelloAfter(t.config, nullptr));
        t.Step();
        client.Pump(t.network->NowMs());
        EXPECT_EQ(client.received.size(), 1u);
        Bytes challenge = client.received.back();
        client.received.clear();
        return challenge;
    };
    const std::vector<Case> cases = {
        {"no challenge", [](HandshakeTest& t, HandRolledClient&, HandRolledClient&) { return HelloAfter(t.config, nullptr); }},
        {"a stale challenge",
         [&](HandshakeTest& t, HandRolledClient& sender, HandRolledClient&) {
             const Bytes challenge = challengeFor(t, sender);
             // One step more than the division gives always passes the lifetime, whatever the
             // rounding: 1000 ms would make 201 steps, or 1005 ms.
             t.Step(int(platform::transport::KcpServerLimits{}.ChallengeLifetimeMs / 5) + 1);
             return HelloAfter(t.config, &challenge);
         }},
        {"a challenge for another address",
         [&](HandshakeTest& t, HandRolledClient&, HandRolledClient& other) {
             // The challenge is issued to the address of other, but the loop below sends its echo
             // from sender, so only the source address is wrong.
             const Bytes challenge = challengeFor(t, other);
             return HelloAfter(t.config, &challenge);
         }},
        {"a forged challenge",
         [&](HandshakeTest& t, HandRolledClient& sender, HandRolledClient&) {
             Bytes challenge = challengeFor(t, sender);
             // Flips a single bit and keeps the length, so the server has to notice the altered
             // content rather than a malformed size.
             challenge.back() ^= 1;
             return HelloAfter(t.config, &challenge);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New clients for each case, so nothing received in an earlier case is counted in this
        // one.
        HandRolledClient sender(*network, config, serverAt), other(*network, config, serverAt);
        sender.deaf = other.deaf = true;
        const Bytes hello = c.hello(*this, sender, other);
        // Created after the hello is prepared, so only lines logged from the hello under test
        // onwards are counted.
        const LogCounter log;
        sender.socket->SendTo(serverAt, hello);
        Step();
        sender.Pump(network->NowMs());
        other.Pump(network->NowMs());
        EXPECT_EQ(server.server->HalfOpenCount(), 0u);
        EXPECT_EQ(log.lines, 0);
        // The reply must go to the address the hello came from, even when the challenge inside was
        // issued to other.
        EXPECT_TRUE(other.received.empty());
        ASSERT_EQ(sender.received.size(), 1u);
        const Bytes& reply = sender.received[0];
        EXPECT_EQ(reply[0], KcpPeer::kChallengeChannel);
        EXPECT_LE(reply.size(), hello.size());

        // The reply is a good challenge: the hello echoing it opens a connection, which answers with no
        // more bytes than it was sent until the client shows it hears the answer.
        const Bytes echoing = HelloAfter(config, &reply);
        sender.received.clear();
        sender.socket->SendTo(serverAt, echoing);
        // 100 ms without an answer from the client gives the server time to repeat itself, and the
        // byte limit below must hold over all it sent.
        Step(20);
        sender.Pump(network->NowMs());
        EXPECT_EQ(server.server->HalfOpenCount(), 1u);
        EXPECT_FALSE(sender.received.empty());
        EXPECT_LE(sender.Total(sender.received), echoing.size());
        EXPECT_TRUE(server.connected.empty());
        // Never proven, it is gone within the handshake time-out, without a word to the user.
        Step(int(platform::transport::KcpServerLimits{}.HandshakeTimeoutMs / 5) + 1);
        // The user was never told of a connection, so its end must not be reported either.
        EXPECT_EQ(server.server->HalfOpenCount(), 0u);
        EXPECT_TRUE(server.disconnected.empty());
    }
}

TEST_F(HandshakeTest, AReplayedHelloFromAConnectedAddressOpensNothingAndLeavesTheConnectionServed) {
    HandRolledClient client(*network, config, serverAt);
    pumped.push_back(&client);
    client.Pump(network->NowMs());
    for (int i = 0; i < 100 && server.connected.empty(); ++i) Step();
    // The loop stops as soon as the server reports the connection, so this also requires the
    // client to have connected by then.
    ASSERT_TRUE(client.connected);
    ASSERT_EQ(server.connected.size(), 1u);
    ASSERT_GE(client.sent.size(), 2u);
    const Bytes echoing = client.sent[1];  // the hello that carried the challenge
    // Confirms that the second datagram really is an opening hello. Otherwise the replay below
    // would exercise something else.
    ASSERT_TRUE(KcpPeer::OpeningHello(echoing));

    for (int i = 0; i < 5; ++i) {
        // Goes straight through the socket, so it comes from the connected address without
        // changing the state of the client's own peer.
        client.socket->SendTo(serverAt, echoing);
        Step();
    }
    EXPECT_EQ(server.connected.size(), 1u);
    EXPECT_EQ(server.server->ConnectionCount(), 1u);
    EXPECT_EQ(server.server->HalfOpenCount(), 0u);
    // A message that arrives exactly once and intact shows that the replays neither replaced nor
    // reset the existing connection.
    server.server->Send(server.connected[0], Pattern(40, 1), KcpChannel::Reliable);
    Step(10);
    ASSERT_EQ(client.data.size(), 1u);
    EXPECT_EQ(client.data[0], Pattern(40, 1));
    EXPECT_TRUE(server.disconnected.empty());
}

TEST_F(HandshakeTest, AnHonestClientConnectsThroughAFloodOfHellosThatCostsTheServerNothing) {
    // 10,000 hellos from 1,000 forged addresses over half a second, answered only with challenges nobody
    // there hears; an honest client connecting meanwhile is through at once.
    const Bytes hello = HelloAfter(config, nullptr);
    const LogCounter log;
    // Taken after the hello and the log counter exist, so their own memory is part of the
    // baseline.
    const std::size_t heapBefore = LiveHeapBytes();
    for (int step = 0; step < 50; ++step) {
        // The index wraps at 1000, so ten steps go through all the addresses and this loop uses
        // each of them five times.
        for (int i = 0; i < 100; ++i) network->Inject(Spoofed((step * 100 + i) % 1000), serverAt, hello);
        Step();
    }
    // Equality rather than a limit: one small record kept for a forged address would already fail
    // it.
    EXPECT_EQ(LiveHeapBytes(), heapBefore);
    EXPECT_EQ(log.lines, 0);
    EXPECT_LE(network->SentBytes(), 10000 * hello.size());  // the server's challenges: at most what it was sent
    EXPECT_EQ(server.server->HalfOpenCount(), 0u);

    ClientRecord record;
    auto client = record.Make(config, network);
    client->Connect("127.0.0.1", kHandshakePort);
    for (int step = 0; step < 50 && server.connected.empty(); ++step) {
        for (int i = 0; i < 100; ++i) network->Inject(Spoofed((step * 100 + i) % 1000), serverAt, hello);
        // Step is written out here because pumped holds only HandRolledClient pointers. The order
        // is the same, with the client before the server.
        clock->Advance(0.005);
        client->Tick();
        server.server->Tick();
    }
    // The exact list also rules out an error or a disconnect reported to the client along the way.
    EXPECT_EQ(record.events, std::vector<std::string>{"connected"});
    EXPECT_EQ(server.connected.size(), 1u);
}

TEST_F(HandshakeTest, AHalfOpenConnectionSendsAForgedAddressNoMoreThanItReceived) {
    // A hello echoing a good challenge, captured and replayed from the address it was issued to by someone
    // who never hears the answers.
    HandRolledClient victim(*network, config, serverAt);
    victim.deaf = true;
    victim.socket->SendTo(serverAt, HelloAfter(config, nullptr));
    Step();
    victim.Pump(network->NowMs());
    ASSERT_EQ(victim.received.size(), 1u);
    const Bytes echoing = HelloAfter(config, &victim.received[0]);
    // Drops the challenge from the total, as the hello that asked for it is not counted in sent
    // either.
    victim.received.clear();

    std::size_t sent = 0;
    // Forty replays 50 ms apart cover 2000 ms, so the limit is tested against repeated hellos and
    // whatever the server resends between them.
    for (int i = 0; i < 40; ++i) {
        victim.socket->SendTo(serverAt, echoing);
        sent += echoing.size();
        Step(10);
    }
    victim.Pump(network->NowMs());
    // Without this, a server that never answered would meet the byte limit trivially.
    EXPECT_FALSE(victim.received.empty());
    EXPECT_LE(victim.Total(victim.received), sent);
    EXPECT_TRUE(server.connected.empty());
}

}  // namespace
