// The game server on real UDP (127.0.0.1, a free port), with client modules ticked in the same thread.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "net/client/ClientEventHandler.h"
#include "engine/Clock.h"
#include "net/client/ClientModule.h"
#include "net/data/Converter.h"
#include "net/data/message/PlayerJoinedRoomBroadcast.h"
#include "net/data/message/PlayerLeftRoomBroadcast.h"
#include "net/data/message/PlayerReadyBroadcast.h"
#include "net/data/message/StartRoomMessage.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/request/lobby/GetRoomListRequest.h"
#include "net/data/message/request/lobby/JoinLobbyRequest.h"
#include "net/data/message/request/lobby/JoinRoomRequest.h"
#include "net/data/message/request/lobby/LeaveRoomRequest.h"
#include "net/data/message/request/lobby/PlayerReadyRequest.h"
#include "net/data/message/response/DisconnectedBroadcast.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/JoinRoomResponse.h"
#include "net/data/message/response/lobby/LeaveRoomResponse.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "net/data/types/NetworkEntityData.h"
#include "net/data/types/RoomTime.h"
#include "platform/transport/KcpClient.h"
#include "platform/transport/MemoryNetwork.h"
#include "server/KcpGameServer.h"

namespace {

namespace Data = TorvenNet::Data;
namespace Types = TorvenNet::Data::DataTypes;
namespace Msg = TorvenNet::Data::Message;
namespace Req = TorvenNet::Data::Message::Request;
namespace Res = TorvenNet::Data::Message::Response;
using TorvenNet::Client::ClientEventHandler;
using TorvenNet::Client::Core::ClientModule;
using TorvenNet::Server::KcpGameServer;
using Clock = std::chrono::steady_clock;
using Kcp = platform::transport::KcpChannel;

// One client module and what its hubs raised while it was being ticked.
struct TestClient {
    std::unique_ptr<ClientModule> Module;
    // Stays -1 until ConnectClients copies it from the server's ConnectionIdMessage.
    std::int32_t Id = -1;
    bool Ticked = true;  // a client that is no longer ticked has gone silent
    // Messages of every kind listened for, in order of arrival. Nothing leaves until the inbox is
    // cleared, so what a test counts is what came since the last clear.
    std::vector<std::shared_ptr<Data::IConvertable>> Inbox;

    // Filters the inbox by dynamic type, keeping the order of arrival. It copies pointers and
    // removes nothing, so asking twice gives the same messages twice.
    template <class T>
    std::vector<std::shared_ptr<T>> Got() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& message : Inbox)
            if (auto typed = std::dynamic_pointer_cast<T>(message)) out.push_back(std::move(typed));
        return out;
    }
    void Send(Data::IConvertable& message, Kcp channel = Kcp::Reliable) {
        Module->Send(Data::Converter::ConvertToMessage(message), channel);
    }
};

// Holds one server and its clients, all driven from the test's own thread. Messages arrive through
// process-wide hubs, so the fixture notes in `current` which client is being ticked and files each
// message under it. Nothing moves on either side unless PumpUntil or Pump runs, or a test ticks
// the server itself.
class KcpGameServerTest : public ::testing::Test {
protected:
    KcpGameServerTest() {
        KcpGameServer::Settings settings;
        // Short enough that a silent client is dropped within the test, longer than the keep-alive.
        settings.Transport.Timeout = 1500;
        server = std::make_unique<KcpGameServer>(TorvenNet::Server::ServerLog{}, settings);
    }

    void SetUp() override {
        // Port 0 lets the system choose a free one; the clients ask LocalPort() for it.
        ASSERT_TRUE(server->Start(0));
        // The hubs are shared by every module in the process: a message belongs to the client being ticked.
        Listen(ClientEventHandler::OnConnectionIdReceived);
        Listen(ClientEventHandler::OnCreateRoomResponseReceived);
        Listen(ClientEventHandler::OnRoomListReceived);
        Listen(ClientEventHandler::OnJoinRoomResponseReceived);
        Listen(ClientEventHandler::OnPlayerJoinedRoomBroadcastReceived);
        Listen(ClientEventHandler::OnPlayerReadyBroadcastReceived);
        Listen(ClientEventHandler::OnStartRoomMessageReceived);
        Listen(ClientEventHandler::OnNetworkEntityReceived);
        Listen(ClientEventHandler::OnLeaveRoomResponseReceived);
        Listen(ClientEventHandler::OnPlayerLeftRoomBroadcastReceived);
        Listen(ClientEventHandler::OnClientDisconnectedReceived);
    }

    // The handlers capture this fixture while the hubs live on after it, so they are removed
    // first. A later test would otherwise call into a destroyed object.
    void TearDown() override {
        for (auto& unsubscribe : unsubscribers) unsubscribe();
        clients.clear();
        server->Stop();
    }

    // Subscribes one handler that works for any hub's message type, and remembers how to take it
    // off again.
    template <class Hub>
    void Listen(Hub& hub) {
        typename Hub::Handler handler([this](auto message) {
            // Outside a client's turn there is no owner for the message, and it is dropped.
            if (current != nullptr) current->Inbox.push_back(std::move(message));
        });
        hub += handler;
        // The closure keeps a copy of the handler that was added, so the hub is given that same
        // one to remove. The hub is held by reference and must outlive the fixture.
        unsubscribers.push_back([&hub, handler] { hub -= handler; });
    }

    // Ticks the server and every client that still speaks until `done` holds; false after `limit`.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(2000)) {
        // Real time, unlike the simulated clock of the tick test below, because the datagrams go
        // through the system's UDP stack.
        const auto deadline = Clock::now() + limit;
        while (Clock::now() < deadline) {
            for (auto& client : clients) {
                // A skipped client neither sends nor receives, so the server hears nothing more
                // from it, while its object and inbox remain.
                if (!client->Ticked) continue;
                // Set just around this client's two calls, so that whatever the hubs raise
                // meanwhile lands in its inbox.
                current = client.get();
                client->Module->SendTick();
                client->Module->Tick();
                current = nullptr;
            }
            server->Tick();
            // Checked after a full round, so a condition that already holds still costs one round
            // of ticks.
            if (done()) return true;
            // A short pause keeps the loop from spinning at full speed while datagrams are under
            // way.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return false;
    }
    // Ticks for a while, for checks that something did not arrive.
    void Pump(std::chrono::milliseconds span) {
        // The condition never holds, so the whole span is used up and the false result means
        // nothing.
        PumpUntil([] { return false; }, span);
    }

    // Clients through the connection and the hand-shake, each with its connection id.
    void ConnectClients(int count) {
        // Connects all clients first and waits for them together, so their hand-shakes overlap.
        for (int i = 0; i < count; ++i) {
            auto client = std::make_unique<TestClient>();
            client->Module = std::make_unique<ClientModule>(platform::transport::KcpConfig{});
            client->Module->Connect("127.0.0.1", server->LocalPort());
            clients.push_back(std::move(client));
        }
        // The id has to be there before the next loop, which takes front() of these messages.
        ASSERT_TRUE(PumpUntil([&] {
            for (const auto& client : clients)
                if (client->Got<Msg::ConnectionIdMessage>().empty()) return false;
            return true;
        }));
        for (auto& client : clients) {
            client->Id = client->Got<Msg::ConnectionIdMessage>().front()->ClientData->ConnectionId;
            // Names follow from the id: connection 7 introduces itself as "PF7" and "Driver7". The
            // identity is sent ahead of the lobby request.
            Req::ConnectionSuccessMessage hello("PF" + std::to_string(client->Id), "Driver" + std::to_string(client->Id));
            client->Send(hello);
            Req::Lobby::JoinLobbyRequest lobby;
            client->Send(lobby);
        }
    }

    // Waits for a message of type T and returns the oldest one in the inbox, or null after the
    // default limit of 2000 ms. An older message of the same type would satisfy it at once, so the
    // inbox must hold none when the request is sent.
    template <class T>
    std::shared_ptr<T> AwaitOne(TestClient& client) {
        // EXPECT and not ASSERT, since ASSERT needs a function returning void. The test goes on
        // after a failure, and callers must check for null.
        EXPECT_TRUE(PumpUntil([&] { return !client.Got<T>().empty(); }));
        const auto got = client.Got<T>();
        return got.empty() ? nullptr : got.front();
    }

    // Creates a room and returns its id, or -1 when no answer came. The creator's inbox is emptied
    // afterwards, so a test starts counting its room's broadcasts from zero.
    std::int32_t CreateRoom(TestClient& client, const std::string& name, const std::string& password, int maxPlayers) {
        Req::Lobby::CreateRoomRequest create(name, password, maxPlayers, Types::Lobby::RoomType::FreeRoam);
        client.Send(create);
        const auto answer = AwaitOne<Res::Lobby::CreateRoomResponse>(client);
        EXPECT_TRUE(answer && answer->Success);
        client.Inbox.clear();
        return answer ? answer->RoomID : -1;
    }

    // Returns the server's answer, be it yes or no, or null if none came. Clearing first matters
    // when one client tries twice: the refusal of the first try would otherwise be read as the
    // answer to the second. It also discards any broadcasts the client had collected.
    std::shared_ptr<Res::Lobby::JoinRoomResponse> Join(TestClient& client, std::int32_t room, const std::string& password) {
        client.Inbox.clear();
        Req::Lobby::JoinRoomRequest join(room, client.Id, password);
        client.Send(join);
        return AwaitOne<Res::Lobby::JoinRoomResponse>(client);
    }

    // Like Join, clears the inbox first so that an earlier list is not taken for the new one.
    std::shared_ptr<Res::Lobby::RoomListResponse> List(TestClient& client) {
        client.Inbox.clear();
        Req::Lobby::GetRoomListRequest request;
        client.Send(request);
        return AwaitOne<Res::Lobby::RoomListResponse>(client);
    }

    // Starts a new phase of a test: later counts cover only what arrives from here on.
    void ClearInboxes() {
        for (auto& client : clients) client->Inbox.clear();
    }

    std::unique_ptr<KcpGameServer> server;
    std::vector<std::unique_ptr<TestClient>> clients;
    // Null except during a client's turn in PumpUntil.
    TestClient* current = nullptr;
    std::vector<std::function<void()>> unsubscribers;
};

// Takes three members through a whole room's life while two outsiders watch: `late` stays in the
// lobby and `elsewhere` has a room of its own. The outsiders show that what belongs to a room
// stays in it.
TEST_F(KcpGameServerTest, RoomsReadyStartAndStatesOverUdp) {
    ConnectClients(5);
    // A set drops duplicates, so equal sizes prove that all five ids differ.
    std::set<std::int32_t> ids;
    for (const auto& client : clients) ids.insert(client->Id);
    EXPECT_EQ(ids.size(), clients.size());
    TestClient& master = *clients[0];
    TestClient& second = *clients[1];
    TestClient& third = *clients[2];
    TestClient& late = *clients[3];
    TestClient& elsewhere = *clients[4];

    // Three places, which master, second and third fill; the refusal of `late` below rests on this
    // number.
    const std::int32_t room = CreateRoom(master, "Night Haul", "s3cret-pass", 3);
    const std::int32_t other = CreateRoom(elsewhere, "Other Road", "", 4);

    const auto list = List(late);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->RoomList.Rooms().size(), 2u);
    for (const auto& listed : list->RoomList.Rooms()) {
        // Holds for both rooms, the one with a password included: the list must not give it away.
        EXPECT_EQ(listed.Password.Value(), "");
        EXPECT_EQ(listed.Clients.Count(), 1);
    }

    // The same client fails and then succeeds, so a refused try must not block a later one.
    const auto wrong = Join(second, room, "guess");
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(wrong->Success);
    const auto joined = Join(second, room, "s3cret-pass");
    ASSERT_TRUE(joined);
    EXPECT_TRUE(joined->Success);
    ASSERT_TRUE(joined->RoomData);
    // The answer already counts the one who joined: master and second make 2.
    EXPECT_EQ(joined->RoomData->Clients.Count(), 2);
    // Join is tested for null first; only then is front() read from an inbox known to hold an
    // answer.
    ASSERT_TRUE(Join(third, room, "s3cret-pass") && third.Got<Res::Lobby::JoinRoomResponse>().front()->Success);
    // The password is right this time, so the refusal comes from the room being full at 3 of 3.
    const auto full = Join(late, room, "s3cret-pass");
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->Success);
    // Four joins were tried and two succeeded, so the master should have heard of exactly two, in
    // order. Its inbox was last cleared when the room was made.
    const auto announced = master.Got<Msg::PlayerJoinedRoomBroadcast>();
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0]->ClientData->ConnectionId, second.Id);
    EXPECT_EQ(announced[1]->ClientData->ConnectionId, third.Id);

    // Ready reaches every member, the sender included; a member's start reaches nobody, the master's all.
    ClearInboxes();
    Req::Lobby::PlayerReadyRequest ready(second.Id, room);
    second.Send(ready);
    ASSERT_TRUE(PumpUntil([&] {
        return !master.Got<Msg::PlayerReadyBroadcast>().empty() && !second.Got<Msg::PlayerReadyBroadcast>().empty() &&
               !third.Got<Msg::PlayerReadyBroadcast>().empty();
    }));
    EXPECT_EQ(master.Got<Msg::PlayerReadyBroadcast>().front()->ConnectionId, second.Id);
    // The two starts differ in their time, 8.0 and 9.5, so a received start tells whose it was.
    // The member's goes out first, giving it the chance to arrive first if it were relayed.
    Msg::StartRoomMessage byMember(room, Types::RoomTime(8.0f, 2, 3, 2024));
    second.Send(byMember);
    Msg::StartRoomMessage byMaster(room, Types::RoomTime(9.5f, 2, 3, 2024));
    master.Send(byMaster);
    ASSERT_TRUE(PumpUntil([&] {
        return !master.Got<Msg::StartRoomMessage>().empty() && !second.Got<Msg::StartRoomMessage>().empty() &&
               !third.Got<Msg::StartRoomMessage>().empty();
    }));
    for (TestClient* member : {&master, &second, &third}) {
        const auto starts = member->Got<Msg::StartRoomMessage>();
        // One start each, with the master's time: the member's was not passed on, not even to the
        // member itself.
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_FLOAT_EQ(starts[0]->RoomTime.Time, 9.5f);
    }

    // Entity states, each claiming to come from the other room's player: the others see the real ids.
    ClearInboxes();
    for (TestClient* sender : {&master, &second, &third}) {
        // Both the connection id and the room id are false here. The checks below expect the
        // server to replace them with what it knows of the connection.
        Types::NetworkEntityData state(elsewhere.Id, other, Types::EntityDataType::Car,
                                       Types::TransformData({1, 2, 3}, {0, 0, 0, 1}, 0));
        sender->Send(state, Kcp::Unreliable);
    }
    // A multiset keeps repeats, so a state delivered twice raises the size instead of vanishing.
    const auto statesFrom = [](const TestClient& client) {
        std::multiset<std::int32_t> from;
        for (const auto& state : client.Got<Types::NetworkEntityData>()) from.insert(state->ConnectionId);
        return from;
    };
    // Three senders, each heard by the two others and not by itself, make 2 states per member.
    ASSERT_TRUE(PumpUntil([&] {
        return statesFrom(master).size() == 2 && statesFrom(second).size() == 2 && statesFrom(third).size() == 2;
    }));
    // The wait above ends as soon as the counts fit; this extra time lets a duplicate or a stray
    // state show up before the exact comparison.
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(statesFrom(master), (std::multiset<std::int32_t>{second.Id, third.Id}));
    EXPECT_EQ(statesFrom(second), (std::multiset<std::int32_t>{master.Id, third.Id}));
    EXPECT_EQ(statesFrom(third), (std::multiset<std::int32_t>{master.Id, second.Id}));
    for (const auto& state : master.Got<Types::NetworkEntityData>()) EXPECT_EQ(state->RoomId, room);
    // Although the states named this client's id and room, none may reach it.
    EXPECT_TRUE(elsewhere.Got<Types::NetworkEntityData>().empty());
    EXPECT_TRUE(late.Got<Types::NetworkEntityData>().empty());

    // A burst, which the server's bundling (on by default) packs several to a datagram: every state still
    // reaches every other member whole, once, with its sender's id and its own contents.
    ASSERT_GT(KcpGameServer::Settings{}.UnreliableBundleInterval, 0u);
    ClearInboxes();
    // 8 states from each of 3 members; every member should get those of the two others, 2 * 8 =
    // 16.
    constexpr int Burst = 8;
    for (int i = 0; i < Burst; ++i)
        for (TestClient* sender : {&master, &second, &third}) {
            // The contents carry their own check: ServerTime is the sender's id * 100 + i and X is
            // i. Sender 3 in round 5 sends X = 5 and ServerTime = 305. Values stay distinct
            // because i is below 100.
            Types::NetworkEntityData state(sender->Id, room, Types::EntityDataType::Car,
                                           Types::TransformData({float(i), 2, 3}, {0, 0, 0, 1}, sender->Id * 100 + i));
            sender->Send(state, Kcp::Unreliable);
        }
    ASSERT_TRUE(PumpUntil([&] {
        return statesFrom(master).size() == 2 * Burst && statesFrom(second).size() == 2 * Burst &&
               statesFrom(third).size() == 2 * Burst;
    }));
    // Time for surplus copies to arrive, which the size check below would then miss only if they
    // came later still.
    Pump(std::chrono::milliseconds(50));
    for (TestClient* member : {&master, &second, &third}) {
        // Distinct states by their ServerTime; 16 states with a repeat among them would give fewer
        // than 16 here.
        std::set<std::int64_t> seen;
        for (const auto& state : member->Got<Types::NetworkEntityData>()) {
            EXPECT_NE(state->ConnectionId, member->Id);
            const auto& transform = state->TransformData;
            // Rebuilds the number from the id the server put in and the X that arrived. A state
            // joined to the wrong sender, or mixed with another's contents, breaks the equation.
            EXPECT_EQ(transform.ServerTime, state->ConnectionId * 100 + std::int64_t(transform.Position.X));
            seen.insert(transform.ServerTime);
        }
        EXPECT_EQ(seen.size(), std::size_t(2 * Burst));
    }
    EXPECT_TRUE(elsewhere.Got<Types::NetworkEntityData>().empty());
}

// Compares the two ways out of a room: a request, which is answered and announced as a leave, and
// silence, which ends in a timeout and is announced as a disconnect.
TEST_F(KcpGameServerTest, LeaveIsAnsweredAndASilentClientIsAnnouncedAsDropped) {
    ConnectClients(4);
    TestClient& master = *clients[0];
    TestClient& leaver = *clients[1];
    TestClient& silent = *clients[2];
    TestClient& lobby = *clients[3];
    const std::int32_t room = CreateRoom(master, "Crew", "", 8);
    ASSERT_TRUE(Join(leaver, room, "") && leaver.Got<Res::Lobby::JoinRoomResponse>().front()->Success);
    ASSERT_TRUE(Join(silent, room, "") && silent.Got<Res::Lobby::JoinRoomResponse>().front()->Success);

    ClearInboxes();
    // Three messages are awaited: the answer to the leaver and one broadcast for each member who
    // stays.
    Req::Lobby::LeaveRoomRequest leave(room, leaver.Id);
    leaver.Send(leave);
    ASSERT_TRUE(PumpUntil([&] {
        return !leaver.Got<Res::Lobby::LeaveRoomResponse>().empty() && !master.Got<Msg::PlayerLeftRoomBroadcast>().empty() &&
               !silent.Got<Msg::PlayerLeftRoomBroadcast>().empty();
    }));
    EXPECT_TRUE(leaver.Got<Res::Lobby::LeaveRoomResponse>().front()->Success);
    EXPECT_EQ(master.Got<Msg::PlayerLeftRoomBroadcast>().front()->ConnectionId, leaver.Id);

    // The silent client stops sending anything, keep-alives included.
    silent.Ticked = false;
    // The fixture's timeout is 1500 ms, so the wait is given 4000 ms instead of the usual 2000 to
    // leave room for a slow machine.
    ASSERT_TRUE(PumpUntil([&] { return !master.Got<Res::DisconnectedBroadcast>().empty(); }, std::chrono::milliseconds(4000)));
    EXPECT_EQ(master.Got<Res::DisconnectedBroadcast>().front()->ConnectionId, silent.Id);
    // The leaver is still connected but no longer in the room, so the drop is not its concern.
    EXPECT_TRUE(leaver.Got<Res::DisconnectedBroadcast>().empty());
    // Asked by a client that was never in the room. Of three members one left and one was dropped,
    // so the room remains with 1.
    const auto list = List(lobby);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->RoomList.Rooms().size(), 1u);
    EXPECT_EQ(list->RoomList.Rooms()[0].Clients.Count(), 1);
}

// Sends the server two kinds of unreadable input, from a socket that never connected and from a
// real member, then checks that room, relaying and connections are as before.
TEST_F(KcpGameServerTest, GarbageDatagramsLeaveTheOthersServed) {
    ConnectClients(2);
    TestClient& master = *clients[0];
    TestClient& member = *clients[1];
    const std::int32_t room = CreateRoom(master, "Busy", "", 4);
    ASSERT_TRUE(Join(member, room, "") && member.Got<Res::Lobby::JoinRoomResponse>().front()->Success);

    // A stranger's socket sprays the port: random bytes, and datagrams shaped like the opening of a
    // connection or like a member's traffic with a made-up cookie.
    const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(stranger, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    // Port and address go into the structure in network byte order.
    to.sin_port = htons(server->LocalPort());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The fixed seed gives the same datagrams in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 600; ++i) {
        // Lengths run from 1 to 200; at least one byte is needed, as datagram[0] is written below.
        std::vector<std::uint8_t> datagram(1 + random() % 200);
        for (auto& byte : datagram) byte = static_cast<std::uint8_t>(random());
        if (i % 3 == 0) datagram[0] = 1;  // the reliable channel
        // Every multiple of 6 is also a multiple of 3, so these start with 1 followed by four zero
        // bytes. Writing index 4 takes at least five bytes, hence the length test.
        if (i % 6 == 0 && datagram.size() > 4) datagram[1] = datagram[2] = datagram[3] = datagram[4] = 0;
        sendto(stranger, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        // Lets the server read between batches, so that the spray does not merely pile up in the
        // socket's queue.
        if (i % 50 == 0) server->Tick();
    }
    close(stranger);
    // A member sends frames the game cannot read on its own connection.
    for (const std::vector<std::uint8_t>& frame : std::vector<std::vector<std::uint8_t>>{
             {0x00}, {0x2A, 1, 0}, {0x29, 0xFF, 0xFF, 0xFF, 0x7F}, {0x0B, 1}, {0xFF, 0xFF}}) {
        // Handed to the transport as raw bytes, past the Converter that the Send helper uses. Each
        // frame goes over both channels, since the two may be read differently.
        member.Module->Send(frame, Kcp::Reliable);
        member.Module->Send(frame, Kcp::Unreliable);
    }
    // Lets the server take in everything sent so far before the checks begin.
    Pump(std::chrono::milliseconds(100));

    ClearInboxes();
    // Id and room are 0 here; the master must still see the member's real id.
    Types::NetworkEntityData state(0, 0, Types::EntityDataType::Car, Types::TransformData({4, 5, 6}, {0, 0, 0, 1}, 0));
    member.Send(state, Kcp::Unreliable);
    ASSERT_TRUE(PumpUntil([&] { return !master.Got<Types::NetworkEntityData>().empty(); }));
    EXPECT_EQ(master.Got<Types::NetworkEntityData>().front()->ConnectionId, member.Id);
    const auto list = List(member);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->RoomList.Rooms().size(), 1u);
    // Master and member are both still in the room: the bad frames did not cost the member its
    // place.
    EXPECT_EQ(list->RoomList.Rooms()[0].Clients.Count(), 2);
    // Only the two real clients count; none of the 600 datagrams left a connection behind.
    EXPECT_EQ(server->Game().ConnectionCount(), 2u);
}

// A server that cannot keep up must still get to its timers and its clock: one tick reads a bounded
// number of datagrams and leaves the rest for the next, instead of reading a queue that refills.
TEST(KcpGameServerTicks, ATickReadsABoundedNumberOfDatagrams) {
    // Simulated time and an in-memory network make the number of waiting datagrams exact, which
    // real UDP could not promise.
    auto clock = std::make_shared<engine::SimClock>();
    auto network = platform::transport::MemoryNetwork::Create(clock);
    // One datagram per relayed state, so that datagrams sent count relays.
    KcpGameServer::Settings settings;
    settings.UnreliableBundleInterval = 0;
    KcpGameServer server(TorvenNet::Server::ServerLog{}, settings, network);
    ASSERT_TRUE(server.Start(0));

    // A bare transport client. It skips the client module and its shared hubs, so each callback
    // knows its own member.
    struct Member {
        std::unique_ptr<platform::transport::KcpClient> Transport;
        std::int32_t Id = -1;
        std::int32_t Room = -1;
        bool InRoom = false;
    };
    constexpr int Members = 5;
    // Sized once and not grown afterwards: the callbacks below hold references to the elements,
    // which a reallocation would leave dangling.
    std::vector<Member> members(Members);
    for (Member& member : members) {
        member.Transport = std::make_unique<platform::transport::KcpClient>(
            [] {},
            [&member](std::span<const std::uint8_t> frame, Kcp) {
                const auto decoded = Data::Converter::ConvertToObject(frame);
                // dynamic_cast of a null pointer gives null, so a frame without a message falls
                // through all three tests.
                if (const auto* hello = dynamic_cast<const Msg::ConnectionIdMessage*>(decoded.Message.get()))
                    member.Id = hello->ClientData->ConnectionId;
                if (const auto* created = dynamic_cast<const Res::Lobby::CreateRoomResponse*>(decoded.Message.get()))
                    member.Room = created->RoomID, member.InRoom = created->Success;
                if (const auto* joined = dynamic_cast<const Res::Lobby::JoinRoomResponse*>(decoded.Message.get()))
                    member.InRoom = joined->Success;
            },
            [] {}, [](platform::transport::ErrorCode, const std::string&) {}, platform::transport::KcpConfig{}, network);
        member.Transport->Connect("127.0.0.1", server.LocalPort());
    }
    // At most 2000 steps of 1 ms, so 2 simulated seconds, with the condition tested once more at
    // the end.
    const auto pump = [&](const std::function<bool()>& done) {
        for (int step = 0; step < 2000 && !done(); ++step) {
            for (Member& member : members) member.Transport->Tick();
            server.Tick();
            clock->Advance(0.001);
        }
        return done();
    };
    const auto send = [](Member& member, Data::IConvertable& message, Kcp channel = Kcp::Reliable) {
        member.Transport->Send(Data::Converter::ConvertToMessage(message), channel);
    };
    ASSERT_TRUE(pump([&] { return std::all_of(members.begin(), members.end(), [](const Member& m) { return m.Id >= 0; }); }));
    for (Member& member : members) {
        Req::ConnectionSuccessMessage hello("PF" + std::to_string(member.Id), "Driver");
        send(member, hello);
    }
    Req::Lobby::CreateRoomRequest create("Crowd", "", Members, Types::Lobby::RoomType::FreeRoam);
    send(members[0], create);
    // The joins below copy members[0].Room, which is -1 until this answer has arrived.
    ASSERT_TRUE(pump([&] { return members[0].InRoom; }));
    for (int i = 1; i < Members; ++i) {
        Req::Lobby::JoinRoomRequest join(members[0].Room, members[i].Id, "");
        send(members[i], join);
    }
    ASSERT_TRUE(pump([&] { return std::all_of(members.begin(), members.end(), [](const Member& m) { return m.InRoom; }); }));
    pump([] { return false; });  // let the join broadcasts and their acknowledgements settle

    // More states wait than one tick takes (each sender stays under the per-second flood limit).
    constexpr int StatesEach = 250;
    const auto perTick = KcpGameServer::Settings::ShortTicks().MaxDatagramsPerTick;
    // Guards the premise: were the limit 1250 or more, one tick could take everything and the test
    // would show nothing.
    ASSERT_GT(std::size_t(StatesEach * Members), perTick);
    for (Member& member : members)
        for (int i = 0; i < StatesEach; ++i) {
            Types::NetworkEntityData state(member.Id, member.Room, Types::EntityDataType::Car,
                                           Types::TransformData({1, 2, 3}, {0, 0, 0, 1}, i));
            send(member, state, Kcp::Unreliable);
        }
    // Taken after the clients have sent, and no client ticks again, so the difference below counts
    // what the server sends.
    const auto before = network->Sent();
    server.Tick();
    const auto firstTick = network->Sent() - before;
    // A state goes to each member but its sender, here 4, so all 1250 make 5000 datagrams.
    const std::uint64_t relaysPerState = Members - 1;
    // From below: the tick must use its whole allowance, not stop early.
    EXPECT_GE(firstTick, perTick * relaysPerState);
    // From above: fewer than 5000 relays means that some states were left waiting.
    EXPECT_LT(firstTick, StatesEach * Members * relaysPerState);
    server.Tick();
    // Counted from the same start, so both ticks together must have relayed all 5000: what the
    // first left was postponed, not lost.
    EXPECT_GE(network->Sent() - before, StatesEach * Members * relaysPerState);
}

}  // namespace
