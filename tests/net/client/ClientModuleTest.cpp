/*
 * Runs the client module against a KCP server over an in-memory network, on a simulated clock.
 * Frames from ServerSends reach the module's Tick, which raises a hub or writes a log line. In the
 * other direction Send queues frames, SendTick hands them to the transport, and the server's
 * callback collects them in received. Time stands still unless a test advances the clock, so the
 * number and order of ticks decide what has arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/LogCapture.h"
#include "net/client/ClientEventHandler.h"
#include "net/client/ClientModule.h"
#include "net/data/Converter.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "platform/transport/KcpServer.h"
#include "platform/transport/MemoryNetwork.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using TorvenNet::Client::ClientEventHandler;
using TorvenNet::Client::Core::ClientModule;
using platform::transport::ErrorCode;
using platform::transport::KcpChannel;

// A hub handler for the length of a test (the hubs are static).
template <class Hub>
class Subscription {
public:
    // Keeps the handler so that the destructor removes the one that was added. Declare a
    // Subscription after the locals its handler captures: it is then destroyed first, and the
    // static hub cannot call into dead variables.
    Subscription(Hub& hub, typename Hub::Handler handler) : hub_(hub), handler_(std::move(handler)) { hub_ += handler_; }
    ~Subscription() { hub_ -= handler_; }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    Hub& hub_;
    typename Hub::Handler handler_;
};

// The module against a stand-in game server on the in-memory link, on a simulated clock.
class ClientModuleTest : public ::testing::Test {
protected:
    ClientModuleTest() {
        engine::Log::SetConsoleOutput(false);
        // The callbacks are connect, data, disconnect and error. The data callback copies the
        // bytes, since a span does not own them.
        server = std::make_unique<platform::transport::KcpServer>(
            [this](int id) { connection = id; },
            [this](int, std::span<const std::uint8_t> m, KcpChannel) { received.emplace_back(m.begin(), m.end()); },
            [](int) {}, [](int, ErrorCode, const std::string&) {}, config, network);
        server->Start(25555);
        module = std::make_unique<ClientModule>(config, network);
        module->Connect("127.0.0.1", 25555);
        // 40 steps of 5 ms give the handshake 0.2 simulated seconds. The server's callback sets
        // connection during them, and ServerSends needs that id.
        Steps(40);
    }
    ~ClientModuleTest() override { engine::Log::SetConsoleOutput(true); }

    // One physics step as the network manager runs it: Tick, then SendTick; then the server's turn.
    void Step() {
        clock->Advance(0.005);
        module->Tick();
        module->SendTick();
        if (server) server->Tick();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void ServerSends(const Bytes& frame) { server->Send(connection, frame, KcpChannel::Reliable); }
    // Delivers the server's frames to the module within one step.
    void Deliver() {
        // The server goes first, the reverse of Step, so its frames are on the link before the
        // module's Tick and one call is enough.
        if (server) server->Tick();
        clock->Advance(0.005);
        module->Tick();
        module->SendTick();
    }

    // Declared first, so it exists before the constructor connects and the Connected line can be
    // counted in a test body.
    engine::LogCapture log;
    std::shared_ptr<engine::SimClock> clock = std::make_shared<engine::SimClock>();
    std::shared_ptr<platform::transport::MemoryNetwork> network = platform::transport::MemoryNetwork::Create(clock);
    platform::transport::KcpConfig config;
    std::unique_ptr<platform::transport::KcpServer> server;
    std::unique_ptr<ClientModule> module;
    int connection = 0;
    std::vector<Bytes> received;
};

TEST_F(ClientModuleTest, ConnectingRaisesTheHubAndLogsConnected) {
    ASSERT_NE(connection, 0);
    EXPECT_EQ(log.Count("Connected", engine::LogType::Info), 1);
    int disconnected = 0;
    Subscription sub(ClientEventHandler::OnTorvenNetDisconnected, {[&] { ++disconnected; }});
    server->Disconnect(connection);
    Steps(10);
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(log.Count("Disconnected", engine::LogType::Info), 1);
}

TEST_F(ClientModuleTest, FramesWithoutAHubAndStatusTextsAreLogged) {
    TorvenNet::Data::Message::Request::ConnectionSuccessMessage hello("id", "name");
    struct Case {
        Bytes frame;
        std::string line;
        engine::LogType type;
    };
    Bytes physics(25, 0);
    physics[0] = 0x0E;
    // The number in a line is the frame's first byte in decimal: 0x0E is 14, 0xC8 is 200. The 0x50
    // text has a four-byte count before it, the 0x5A text is simply the rest of the frame. Both
    // are logged as Info, the error text included.
    const std::vector<Case> cases{
        {TorvenNet::Data::Converter::ConvertToMessage(hello), "Wrong message type: 13", engine::LogType::Error},
        {Bytes{0x00}, "Wrong message type: 0", engine::LogType::Error},
        {physics, "Wrong message type: 14", engine::LogType::Error},
        {Bytes{0xC8, 1, 2}, "Wrong message type: 200", engine::LogType::Error},
        {Bytes{0x50, 4, 0, 0, 0, 'd', 'o', 'n', 'e'}, "Success: done", engine::LogType::Info},
        {Bytes{0x5A, 0x62, 0x61, 0x64}, "Error: bad", engine::LogType::Info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log.Clear();
        ServerSends(c.frame);
        Deliver();
        EXPECT_EQ(log.Count(c.line, c.type), 1);
    }
}

TEST_F(ClientModuleTest, TypeSixteenRaisesItsHubWithNoMessage) {
    int calls = 0;
    // Starts false, so the check below passes only if the handler ran and saw a null message.
    bool empty = false;
    Subscription sub(ClientEventHandler::OnGetPlayFabAndDisplayNameResponseReceived,
                     {[&](auto message) {
                         ++calls;
                         empty = message == nullptr;
                     }});
    ServerSends(Bytes{0x10});
    Deliver();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(empty);
}

TEST_F(ClientModuleTest, BadFrameOrThrowingHandlerIsDroppedAndTheNextFrameStillArrives) {
    int pings = 0;
    Subscription sub(ClientEventHandler::OnPingReceived, {[&](TorvenNet::Data::Message::PingMessage) {
                         // The second ping throws after it is counted, so a total of 3 shows that
                         // the one behind it was still handled.
                         if (++pings == 2) throw std::runtime_error("handler failed");
                     }});
    ServerSends(Bytes{0x50, 100, 0, 0, 0, 'x'});  // a text shorter than its count
    ServerSends(Bytes{0x01});
    ServerSends(Bytes{0x01});                     // its handler throws
    ServerSends(Bytes{0x01});
    module->Send(Bytes{0x02}, KcpChannel::Reliable);
    Deliver();
    EXPECT_EQ(pings, 3);
    EXPECT_EQ(log.Count("Dropped a frame of type 80", engine::LogType::Error), 1);
    EXPECT_EQ(log.Count("Dropped a frame of type 1", engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("handler failed"));
    // The send tick of that step still ran.
    Steps(5);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], Bytes{0x02});
}

TEST_F(ClientModuleTest, QueuedFramesAndAHandlersReplyLeaveInOrderInOneSendTick) {
    Subscription sub(ClientEventHandler::OnPingReceived, {[&](TorvenNet::Data::Message::PingMessage) {
                         // Runs inside Tick, so the reply joins the queue behind the three frames
                         // already there and leaves with them in the SendTick that follows.
                         module->Send(Bytes{0x02}, KcpChannel::Reliable);  // a pong in reply
                     }});
    module->Send(Bytes{0x28}, KcpChannel::Reliable);
    module->Send(Bytes{0x2C}, KcpChannel::Reliable);
    module->Send(Bytes{0x10}, KcpChannel::Reliable);
    ServerSends(Bytes{0x01});
    Deliver();  // one step: Tick (the ping and its handler), then SendTick
    // No further send tick: the server still gets all four, in order.
    for (int i = 0; i < 10; ++i) {
        clock->Advance(0.005);
        // Tick alone keeps the transport moving but takes nothing more from the send queue.
        module->Tick();
        if (server) server->Tick();
    }
    EXPECT_EQ(received, (std::vector<Bytes>{{0x28}, {0x2C}, {0x10}, {0x02}}));
}

TEST_F(ClientModuleTest, WhenTheSecondOfThreeSendsFailsTheThirdLeavesAtTheNextStep) {
    module->Send(Bytes{0x28}, KcpChannel::Reliable);
    module->Send(Bytes(5000, 0x0B), KcpChannel::Unreliable);  // larger than one datagram: refused
    module->Send(Bytes{0x2C}, KcpChannel::Reliable);
    module->SendTick();
    EXPECT_EQ(log.Count("exceeds the unreliable limit", engine::LogType::Error), 1);
    // With no SendTick in this loop, 0x2C stays queued: the refused send ended that pass. The
    // Steps call below brings the next SendTick, which carries on behind the refused frame.
    for (int i = 0; i < 10; ++i) {
        clock->Advance(0.005);
        module->Tick();
        if (server) server->Tick();
    }
    EXPECT_EQ(received, (std::vector<Bytes>{{0x28}}));
    Steps(10);
    EXPECT_EQ(received, (std::vector<Bytes>{{0x28}, {0x2C}}));
}

TEST_F(ClientModuleTest, FramesQueuedFromOtherThreadsAllLeave) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this, t] {
            // Byte 1 names the thread and byte 2 the frame's place in it, at most 99, so both fit
            // a byte.
            for (int i = 0; i < 100; ++i) module->Send(Bytes{0x01, std::uint8_t(t), std::uint8_t(i)}, KcpChannel::Reliable);
        });
    // The threads are joined before the module ticks again, so Send runs against Send here and not
    // against SendTick.
    for (auto& thread : threads) thread.join();
    Steps(200);
    ASSERT_EQ(received.size(), 400u);
    // Each thread's frames keep their order.
    std::vector<int> next(4, 0);
    // b[1] picks the thread's counter, and b[2] must equal it before it goes up. How the four
    // threads mix is left open.
    for (const Bytes& b : received) EXPECT_EQ(b[2], next[b[1]]++);
}

TEST_F(ClientModuleTest, TransportErrorsAreLoggedAsUnhandled) {
    network->SetConditions({.Loss = 1.0});  // the link goes dead: not a datagram gets through
    // 2200 steps of 5 ms are 11 simulated seconds.
    Steps(2200);     // past the transport's time-out
    EXPECT_EQ(log.Count("UNHANDLED EXCEPTION ON CLIENT: Timeout | ", engine::LogType::Error), 1);
    EXPECT_EQ(log.Count("Disconnected", engine::LogType::Info), 1);
}

}  // namespace
