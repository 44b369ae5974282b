/*
 * Plays clients against a GameServer without a network or a real clock. A test sends a message
 * through the converter into OnData, the server answers through a FakeTransport that stores the
 * frames per connection, and the helpers decode them again. Time is a member that tests move and
 * report through Tick, so time-outs and rate limits are exact. Because inboxes and log lines pile
 * up until cleared, most checks are framed by a Clear(), and helpers that expect exactly one
 * answer rely on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/data/Converter.h"
#include "net/data/message/AnimatorData.h"
#include "net/data/message/ConnectedClientsBroadcast.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/DisableCharacterMessage.h"
#include "net/data/message/EnableCharacterMessage.h"
#include "net/data/message/PingMessage.h"
#include "net/data/message/PlayerJoinedRoomBroadcast.h"
#include "net/data/message/PlayerLeftRoomBroadcast.h"
#include "net/data/message/PlayerNotReadyBroadcast.h"
#include "net/data/message/PlayerReadyBroadcast.h"
#include "net/data/message/StartRoomMessage.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "net/data/message/request/GetClientDataRequest.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/request/lobby/FindRoomRequest.h"
#include "net/data/message/request/lobby/GetRoomListRequest.h"
#include "net/data/message/request/lobby/JoinLobbyRequest.h"
#include "net/data/message/request/lobby/JoinRoomRequest.h"
#include "net/data/message/request/lobby/LeaveRoomRequest.h"
#include "net/data/message/request/lobby/PlayerNotReadyRequest.h"
#include "net/data/message/request/lobby/PlayerReadyRequest.h"
#include "net/data/message/response/DisconnectedBroadcast.h"
#include "net/data/message/response/ErrorMessage.h"
#include "net/data/message/response/GetClientDataResponse.h"
#include "net/data/message/response/JoinedRoomBroadcast.h"
#include "net/data/message/response/PlayFabAndDisplayNameResponse.h"
#include "net/data/message/response/SuccessMessage.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/JoinLobbyResponse.h"
#include "net/data/message/response/lobby/JoinRoomResponse.h"
#include "net/data/message/response/lobby/LeaveRoomResponse.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "net/data/types/NetworkEntityData.h"
#include "net/data/types/RoomTime.h"
#include "server/GameServer.h"

namespace {

namespace Data = TorvenNet::Data;
namespace Types = TorvenNet::Data::DataTypes;
namespace Msg = TorvenNet::Data::Message;
namespace Req = TorvenNet::Data::Message::Request;
namespace Res = TorvenNet::Data::Message::Response;
using Data::MessageType;
using TorvenNet::Server::Channel;
using TorvenNet::Server::GameServer;
using TorvenNet::Server::GameServerConfig;
using TorvenNet::Server::IServerTransport;
using TorvenNet::Server::ServerLog;
using Bytes = std::vector<std::uint8_t>;

// One frame as the transport was given it. The first byte of the bytes is the message type;
// reading the type of an empty frame throws and so fails the test.
struct Frame {
    Channel channel;
    Bytes bytes;
    MessageType Type() const { return static_cast<MessageType>(bytes.at(0)); }
};

// Records what the server sends, per connection, and which connections it closed.
class FakeTransport final : public IServerTransport {
public:
    // The bytes are copied because a span does not own them and need not stay valid after the
    // call.
    void Send(int connectionId, Channel channel, std::span<const std::uint8_t> frame) override {
        sent[connectionId].push_back({channel, Bytes(frame.begin(), frame.end())});
    }
    // Just noted down. The server is not told in return, so a test that wants the transport's
    // report of the disconnect calls OnDisconnected itself.
    void Disconnect(int connectionId) override { closed.push_back(connectionId); }

    // Looking up a connection with square brackets creates an empty inbox for it, so an entry here
    // does not mean that something was sent.
    std::map<int, std::vector<Frame>> sent;
    std::vector<int> closed;
};

class GameServerTest : public ::testing::Test {
protected:
    using Clock = GameServer::Clock;

    // The log functions are set before Restart(), which hands the log to the server. Error is a
    // copy of Warning, so both kinds raise the same counter.
    GameServerTest() {
        log.Info = [this](std::string_view line) { lines.emplace_back(line); };
        log.Warning = [this](std::string_view line) {
            lines.emplace_back(line);
            ++warnings;
        };
        log.Error = log.Warning;
        Restart();
    }

    // A new server under `config` as it stands, with nothing sent or logged yet.
    void Restart() {
        // The server takes its limits when it is built, so a test that changes the config has to
        // call this afterwards. The clears come last, so that nothing from building the new server
        // or dropping the old one remains.
        server = std::make_unique<GameServer>(transport, log, config, now);
        transport.sent.clear();
        lines.clear();
        warnings = 0;
    }
    // The server learns the time from the value passed to Tick. Moving the clock member without a
    // Tick leaves it at the old time.
    void Advance(Clock::duration by) {
        now += by;
        server->Tick(now);
    }
    std::size_t LogBytes() const {
        return std::accumulate(lines.begin(), lines.end(), std::size_t{0},
                               [](std::size_t sum, const std::string& line) { return sum + line.size(); });
    }

    // A client through the hand-shake and into the lobby, with everything it received so far cleared.
    void Connect(int id, const std::string& name = "") {
        // Three steps in the order a client takes them: the connection, then the identity, then
        // the lobby. Client 3 without a name becomes Driver3 with backend id PF3. Only this
        // client's inbox is emptied; what others received stays.
        server->OnConnected(id);
        const std::string display = name.empty() ? "Driver" + std::to_string(id) : name;
        Req::ConnectionSuccessMessage hello("PF" + std::to_string(id), display);
        Send(id, hello);
        Req::Lobby::JoinLobbyRequest lobby;
        Send(id, lobby);
        transport.sent[id].clear();
    }

    // Goes through the converter, so these frames are well formed. The connection id is the true
    // sender, whatever ids the message itself claims.
    void Send(int id, Data::IConvertable& message, Channel channel = Channel::Reliable) {
        server->OnData(id, channel, Data::Converter::ConvertToMessage(message));
    }
    // Passes the bytes on as they are, which lets a test send frames the converter would never
    // produce.
    void SendRaw(int id, const Bytes& frame) { server->OnData(id, Channel::Unreliable, frame); }

    // Everything a client received since the last call, decoded.
    template <class T>
    std::vector<T> Received(int id, MessageType type) {
        // The inbox is read and not emptied: a second call returns the same messages again, plus
        // any newer ones. Counts are therefore counts since the last clear.
        std::vector<T> out;
        for (const Frame& frame : transport.sent[id]) {
            if (frame.Type() != type) continue;
            const auto decoded = Data::Converter::ConvertToObject(frame.bytes);
            EXPECT_TRUE(decoded.Ok());
            if (const auto* message = dynamic_cast<const T*>(decoded.Message.get())) out.push_back(*message);
        }
        return out;
    }
    // Uses find so that asking does not create an inbox, which also allows the method to be const.
    // The namespace alias of the same name still works inside the class, because a name before a
    // double colon is never looked up as a function.
    std::set<MessageType> Types(int id) const {
        std::set<MessageType> out;
        if (const auto found = transport.sent.find(id); found != transport.sent.end())
            for (const Frame& frame : found->second) out.insert(frame.Type());
        return out;
    }
    void Clear() { transport.sent.clear(); }

    // Expects one answer in the inbox, so an earlier creation by this client must have been
    // cleared. It uses EXPECT because ASSERT cannot be used in a function that returns a value; on
    // failure the caller gets room -1.
    std::int32_t CreateRoom(int id, const std::string& name, const std::string& password = "", int maxPlayers = 8) {
        Req::Lobby::CreateRoomRequest create(name, password, maxPlayers, Types::Lobby::RoomType::FreeRoam);
        Send(id, create);
        const auto answers = Received<Res::Lobby::CreateRoomResponse>(id, MessageType::CreateRoomResponse);
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_TRUE(!answers.empty() && answers.back().Success);
        transport.sent[id].clear();
        return answers.empty() ? -1 : answers.back().RoomID;
    }
    // Leaves the answer and anything else in the inbox for the test to inspect. A second join by
    // the same client therefore needs a clear first, or the count of answers would be two.
    Res::Lobby::JoinRoomResponse Join(int id, std::int32_t roomId, const std::string& password = "") {
        Req::Lobby::JoinRoomRequest join(roomId, id, password);
        Send(id, join);
        const auto answers = Received<Res::Lobby::JoinRoomResponse>(id, MessageType::JoinRoomResponse);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? Res::Lobby::JoinRoomResponse() : answers.back();
    }
    Types::Lobby::RoomList List(int id) {
        // Empties the asker's inbox before asking, so anything not yet checked there is lost. The
        // answer frame stays behind, and one test searches its raw bytes.
        transport.sent[id].clear();
        Req::Lobby::GetRoomListRequest request;
        Send(id, request);
        const auto answers = Received<Res::Lobby::RoomListResponse>(id, MessageType::RoomListResponse);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? Types::Lobby::RoomList() : answers.back().RoomList;
    }

    // The listing of one room, as a client sees it; a room id of -1 when it is not listed.
    Types::Lobby::RoomData Listed(int asker, std::int32_t roomId) {
        // Asks as a real client does, so it also empties the asker's inbox. It is best called with
        // a client whose messages no longer matter.
        const auto list = List(asker);
        for (const auto& room : list.Rooms())
            if (room.RoomId == roomId) return room;
        Types::Lobby::RoomData none;
        none.RoomId = -1;
        return none;
    }

    // The ids are what the client writes into the message. They may be false, and the tests use
    // that to see whether the server replaces them.
    Types::NetworkEntityData Entity(std::int32_t claimedId, std::int32_t claimedRoom) {
        return Types::NetworkEntityData(claimedId, claimedRoom, Types::EntityDataType::Car,
                                        Types::TransformData({1, 2, 3}, {0, 0, 0, 1}, 0));
    }

    // Declared before the server, so it is destroyed after it: members go in reverse order, and
    // the server uses the transport for as long as it lives.
    FakeTransport transport;
    ServerLog log;
    std::vector<std::string> lines;
    int warnings = 0;
    GameServerConfig config;
    Clock::time_point now = Clock::time_point{} + std::chrono::hours(1);
    std::unique_ptr<GameServer> server;
};

// A new connection is told its id at once, with room -1 for being in no room. The ids are gathered
// in a set, so two equal ones would leave fewer than three.
TEST_F(GameServerTest, EachConnectionGetsItsOwnIdAndPingsAreAnswered) {
    for (const int id : {1, 2, 3}) server->OnConnected(id);
    std::set<std::int32_t> ids;
    for (const int id : {1, 2, 3}) {
        const auto hello = Received<Msg::ConnectionIdMessage>(id, MessageType::ConnectionIdMessage);
        ASSERT_EQ(hello.size(), 1u);
        ASSERT_TRUE(hello[0].ClientData);
        EXPECT_EQ(hello[0].ClientData->ConnectionId, id);
        EXPECT_EQ(hello[0].ClientData->RoomId, -1);
        ids.insert(hello[0].ClientData->ConnectionId);
    }
    EXPECT_EQ(ids.size(), 3u);

    Clear();
    Msg::PingMessage ping;
    // Sent on the unreliable channel, and the answer is expected on the same one. No other client
    // may hear of it.
    Send(2, ping, Channel::Unreliable);
    ASSERT_EQ(transport.sent[2].size(), 1u);
    EXPECT_EQ(transport.sent[2][0].Type(), MessageType::PongMessage);
    EXPECT_EQ(transport.sent[2][0].channel, Channel::Unreliable);
    EXPECT_TRUE(Types(1).empty());

    Req::Lobby::JoinLobbyRequest lobby;
    // This client has not said who it is, yet may enter the lobby. Making and joining rooms does
    // need an identity, as later tests show.
    Send(3, lobby);
    const auto joined = Received<Res::Lobby::JoinLobbyResponse>(3, MessageType::JoinLobbyResponse);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_TRUE(joined[0].Success);
}

// Follows one private room from creation through listing and search to a join. At each stage the
// password must stay out of what clients receive, and at the end out of the log as well.
TEST_F(GameServerTest, CreateListAndJoinKeepPasswordsOnTheServer) {
    Connect(1, "Ayla");
    Connect(2, "Bram");
    Connect(3, "Cleo");
    const std::int32_t locked = CreateRoom(1, "Night Haul", "s3cret-pass", 4);
    const std::int32_t open = CreateRoom(3, "Open Road");
    EXPECT_NE(locked, open);
    // Room ids have to stay clear of -1, which stands for no room.
    EXPECT_GE(locked, 0);

    // Listing: player counts, the private flag, and never the password (not even anywhere in the bytes).
    auto list = List(2);
    ASSERT_EQ(list.Rooms().size(), 2u);
    // The order of the list is not assumed here, so the room is picked by its id.
    const auto& room = list.Rooms()[0].RoomId == locked ? list.Rooms()[0] : list.Rooms()[1];
    EXPECT_EQ(room.Name.Value(), "Night Haul");
    EXPECT_EQ(room.MaxPlayers, 4);
    EXPECT_EQ(room.Clients.Count(), 1);
    EXPECT_TRUE(room.IsPrivate);
    EXPECT_EQ(room.Password.Value(), "");
    EXPECT_EQ(room.RootPlayerId, 1);
    // Looks through the undecoded frame that List() left in the inbox. The decoded field being
    // blank would not show a password placed elsewhere in the message.
    const std::string raw(transport.sent[2][0].bytes.begin(), transport.sent[2][0].bytes.end());
    EXPECT_EQ(raw.find("s3cret"), std::string::npos);

    // Search is by part of the name, in any letter case.
    transport.sent[2].clear();
    Req::Lobby::FindRoomRequest find(Types::ByteString("night"));
    Send(2, find);
    const auto found = Received<Res::Lobby::RoomListResponse>(2, MessageType::RoomListResponse);
    ASSERT_EQ(found.size(), 1u);
    ASSERT_EQ(found[0].RoomList.Rooms().size(), 1u);
    EXPECT_EQ(found[0].RoomList.Rooms()[0].RoomId, locked);

    // Joining with the password: the joiner gets the room with the master first; the member is told.
    Clear();
    const auto answer = Join(2, locked, "s3cret-pass");
    EXPECT_TRUE(answer.Success);
    // The creator holds actor number 0, so the first one to join gets 1. The same number has to
    // appear in the announcement to the member below.
    EXPECT_EQ(answer.ActorNumber, 1);
    ASSERT_TRUE(answer.RoomData);
    EXPECT_EQ(answer.RoomData->Password.Value(), "");
    ASSERT_EQ(answer.RoomData->Clients.Count(), 2);
    EXPECT_EQ(answer.RoomData->Clients.ClientDatas[0]->ConnectionId, 1);
    EXPECT_EQ(answer.RoomData->Clients.ClientDatas[1]->ConnectionId, 2);
    EXPECT_EQ(answer.RoomData->Clients.ClientDatas[1]->DisplayName.Value(), "Bram");

    // The member already in the room gets two messages about the newcomer: one with its record and
    // room, and one with its backend id and actor number. Both must name connection 2.
    const auto joined = Received<Msg::PlayerJoinedRoomBroadcast>(1, MessageType::PlayerJoinedRoomBroadcast);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].ClientData->ConnectionId, 2);
    EXPECT_EQ(joined[0].ClientData->RoomId, locked);
    const auto announced = Received<Res::JoinedRoomBroadcast>(1, MessageType::ConnectionBroadcast);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].ConnectionId, 2);
    EXPECT_EQ(announced[0].ActorNumber, 1);
    EXPECT_EQ(announced[0].PlayFabId.Value(), "PF2");
    // The newcomer gets the full member list, itself included, so the count is 2.
    const auto members = Received<Msg::ConnectedClientsBroadcast>(2, MessageType::ConnectedClientsBroadcast);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].ClientDataList.Count(), 2);
    // The joiner is not told of itself, and the other room hears nothing.
    EXPECT_FALSE(Types(2).contains(MessageType::PlayerJoinedRoomBroadcast));
    EXPECT_TRUE(Types(3).empty());

    // Client 3 is in the other room and can still list both, which shows the counts changing for
    // outsiders too.
    EXPECT_EQ(Listed(3, locked).Clients.Count(), 2);
    EXPECT_EQ(Listed(3, open).Clients.Count(), 1);
    for (const std::string& line : lines) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

// Each refusal must reach the asker as a short answer with an error message, while the members
// hear nothing and the rooms keep their size.
TEST_F(GameServerTest, RefusedJoinsGetTheNineByteAnswerAndChangeNothing) {
    Connect(1);
    Connect(2);
    const std::int32_t locked = CreateRoom(1, "Locked", "right-pw-77", 8);
    const std::int32_t pair = CreateRoom(2, "Pair", "", 2);
    Connect(3);
    // Fills the room of two, so that the next to ask is the third.
    ASSERT_TRUE(Join(3, pair).Success);
    // Connected without the identity message, so the server has no name or backend id for it.
    server->OnConnected(9);  // never says who it is

    struct Case {
        const char* what;
        int client;
        std::int32_t room;
        std::string password;
    };
    Connect(4);
    const Case cases[] = {
        {"wrong password", 4, locked, "guess-pw-13"},
        {"blank password", 4, locked, ""},
        {"full room (capacity 2, third joiner)", 4, pair, ""},
        {"no such room", 4, 999, ""},
        {"already in a room", 3, locked, "right-pw-77"},
        {"before the hand-shake", 9, pair, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Req::Lobby::JoinRoomRequest join(c.room, c.client, c.password);
        Send(c.client, join);
        // The answer arrives together with an error message, so the inbox is searched for it. The
        // pointer stays good because nothing more is sent before it is used.
        const Frame* answer = nullptr;
        for (const Frame& frame : transport.sent[c.client])
            if (frame.Type() == MessageType::JoinRoomResponse) answer = &frame;
        ASSERT_NE(answer, nullptr);
        // One byte for the message type and then the fixed refusal body, with no room data behind
        // it. The exact size shows that a refusal does not leak details of the room.
        EXPECT_EQ(answer->bytes.size(), 1u + Res::Lobby::JoinRoomResponse::RefusalSize);
        EXPECT_EQ(answer->bytes[1], 0);  // not a success
        EXPECT_TRUE(Types(c.client).contains(MessageType::ErrorMessage));
        // The one who asked may itself be a member of a room, as client 3 is. It is skipped
        // because it does receive the refusal.
        for (const int member : {1, 2, 3}) {
            if (member == c.client) continue;
            EXPECT_TRUE(Types(member).empty()) << member;
        }
    }
    // The same counts as before the refused attempts: two in the full room and one in the locked
    // one.
    EXPECT_EQ(Listed(4, pair).Clients.Count(), 2);
    EXPECT_EQ(Listed(4, locked).Clients.Count(), 1);
    for (const std::string& line : lines) {
        // The right and the wrong password share this middle part, so one search covers both.
        EXPECT_EQ(line.find("-pw-"), std::string::npos) << line;
    }
}

// Ready messages come back to the whole room, the sender included. Starting is reserved for the
// master and for the master's own room.
TEST_F(GameServerTest, ReadyReachesEveryMemberAndOnlyTheMasterStarts) {
    Connect(1);
    Connect(2);
    Connect(3);
    const std::int32_t room = CreateRoom(1, "Convoy");
    ASSERT_TRUE(Join(2, room).Success);
    CreateRoom(3, "Elsewhere");
    Clear();

    Req::Lobby::PlayerReadyRequest ready(77, 555);  // the ids written are not the sender's
    // The broadcast must carry connection 2, the real sender, and not the 77 written in the
    // request. Client 3 sits in another room and hears nothing.
    Send(2, ready);
    for (const int member : {1, 2}) {
        const auto got = Received<Msg::PlayerReadyBroadcast>(member, MessageType::PlayerReadyBroadcast);
        ASSERT_EQ(got.size(), 1u) << member;
        EXPECT_EQ(got[0].ConnectionId, 2);
    }
    EXPECT_TRUE(Types(3).empty());
    Clear();
    Req::Lobby::PlayerNotReadyRequest notReady(2, room);
    Send(2, notReady);
    EXPECT_EQ(Received<Msg::PlayerNotReadyBroadcast>(1, MessageType::PlayerNotReadyBroadcast).size(), 1u);
    EXPECT_EQ(Received<Msg::PlayerNotReadyBroadcast>(2, MessageType::PlayerNotReadyBroadcast).size(), 1u);

    // A member's start reaches nobody; the master's start of another room neither.
    Clear();
    Msg::StartRoomMessage byMember(room, Types::RoomTime(12.5f, 1, 6, 2024));
    // The checks ask whether a start message is present and not whether the inbox is empty, so
    // another kind of answer to the sender would not matter here.
    Send(2, byMember);
    EXPECT_FALSE(Types(1).contains(MessageType::StartRoomMessage));
    EXPECT_FALSE(Types(2).contains(MessageType::StartRoomMessage));
    // Sent by a real master, but with an id that is not its own room. Neither its own room nor
    // client 3 may be started by it.
    Msg::StartRoomMessage wrongRoom(room + 1, Types::RoomTime(12.5f, 1, 6, 2024));
    Send(1, wrongRoom);
    EXPECT_FALSE(Types(1).contains(MessageType::StartRoomMessage));
    EXPECT_TRUE(Types(3).empty());

    Msg::StartRoomMessage byMaster(room, Types::RoomTime(12.5f, 1, 6, 2024));
    // The master receives its own start as well, so each member begins on the same message. The
    // room time has to arrive as it was sent.
    Send(1, byMaster);
    for (const int member : {1, 2}) {
        const auto got = Received<Msg::StartRoomMessage>(member, MessageType::StartRoomMessage);
        ASSERT_EQ(got.size(), 1u) << member;
        EXPECT_EQ(got[0].RoomId, room);
        EXPECT_FLOAT_EQ(got[0].RoomTime.Time, 12.5f);
        EXPECT_EQ(got[0].RoomTime.Year, 2024);
    }
    EXPECT_TRUE(Types(3).empty());
    // The started state is also visible to an outsider in the list.
    EXPECT_TRUE(Listed(3, room).IsGameStarted);
}

// Clients 1 to 3 share a room, client 4 has its own and client 5 has none. The server must route
// by what it knows of the sender and overwrite the ids in the message.
TEST_F(GameServerTest, RoomTrafficCarriesTheSendersRealIdsToTheOtherMembersOnly) {
    for (const int id : {1, 2, 3, 4, 5}) Connect(id);
    const std::int32_t room = CreateRoom(1, "Three");
    ASSERT_TRUE(Join(2, room).Success);
    ASSERT_TRUE(Join(3, room).Success);
    const std::int32_t other = CreateRoom(4, "Other");
    Clear();

    // Each sends a state claiming to be player 4 of the other room.
    for (const int sender : {1, 2, 3}) {
        auto state = Entity(4, other);
        Send(sender, state, Channel::Unreliable);
    }
    for (const int receiver : {1, 2, 3}) {
        // A multiset keeps duplicates, so a state delivered twice would make the comparison fail.
        std::multiset<std::int32_t> from;
        for (const Frame& frame : transport.sent[receiver]) {
            ASSERT_EQ(frame.Type(), MessageType::NetworkEntity);
            EXPECT_EQ(frame.channel, Channel::Unreliable);
            const auto decoded = Data::Converter::ConvertToObject(frame.bytes);
            const auto& state = dynamic_cast<const Types::NetworkEntityData&>(*decoded.Message);
            EXPECT_EQ(state.RoomId, room);
            EXPECT_FLOAT_EQ(state.TransformData.Position.Y, 2.0f);
            from.insert(state.ConnectionId);
        }
        std::multiset<std::int32_t> expected{1, 2, 3};
        // Removes the receiver from the three senders: client 2, for example, has to hear from 1
        // and 3 and never from itself.
        expected.erase(receiver);
        EXPECT_EQ(from, expected) << "receiver " << receiver;
    }
    EXPECT_TRUE(Types(4).empty());
    EXPECT_TRUE(Types(5).empty());

    // The reliable room messages: the real connection id (and actor number) written over the claimed ones.
    Clear();
    Msg::AnimatorData animator;
    animator.ConnectionId = 4;
    animator.RoomId = other;
    // One parameter is added so that the relayed copy can be seen to keep its content while its
    // ids are replaced.
    animator.Parameter.AddParameter("Speed", Types::AnimatorParameterType::Float, false, 0.5f, 0);
    Send(2, animator);
    // Claims connection 4 and actor 9. The receivers must see connection 2 and actor 1, since
    // client 2 was the first to join after the master. The position is passed on unchanged.
    Msg::EnableCharacterMessage enable(4, 9, Types::TransformData({5, 6, 7}, {0, 0, 0, 1}, 0));
    Send(2, enable);
    Msg::DisableCharacterMessage disable(4, 9);
    Send(2, disable);
    for (const int receiver : {1, 3}) {
        const auto anim = Received<Msg::AnimatorData>(receiver, MessageType::AnimatorData);
        ASSERT_EQ(anim.size(), 1u);
        EXPECT_EQ(anim[0].ConnectionId, 2);
        EXPECT_EQ(anim[0].RoomId, room);
        ASSERT_EQ(anim[0].Parameter.Parameters.size(), 1u);
        const auto on = Received<Msg::EnableCharacterMessage>(receiver, MessageType::EnableCharacter);
        ASSERT_EQ(on.size(), 1u);
        EXPECT_EQ(on[0].ConnectionId, 2);
        EXPECT_EQ(on[0].ActorNumber, 1);
        EXPECT_FLOAT_EQ(on[0].CharacterTransform.Position.Z, 7.0f);
        const auto off = Received<Msg::DisableCharacterMessage>(receiver, MessageType::DisableCharacter);
        ASSERT_EQ(off.size(), 1u);
        EXPECT_EQ(off[0].ConnectionId, 2);
        // These went out on the reliable channel and have to be relayed on it, unlike the entity
        // states above.
        for (const Frame& frame : transport.sent[receiver]) EXPECT_EQ(frame.channel, Channel::Reliable);
    }
    EXPECT_TRUE(Types(2).empty());
    EXPECT_TRUE(Types(4).empty());

    // A client in no room relays nothing.
    Clear();
    auto stray = Entity(5, room);
    Send(5, stray, Channel::Unreliable);
    // An inbox may exist and still be empty, so the contents are checked and not just the number
    // of entries. The claimed room is real, but the sender is not in it.
    EXPECT_TRUE(transport.sent.empty() || std::all_of(transport.sent.begin(), transport.sent.end(),
                                                      [](const auto& entry) { return entry.second.empty(); }));
}

// Takes one room from three members to none: a leave, a dropped master, then the last leave. After
// each step the remaining members and the list have to agree.
TEST_F(GameServerTest, LeaveAndDropAreAnnouncedAndTheListCountFalls) {
    for (const int id : {1, 2, 3, 4}) Connect(id);
    const std::int32_t room = CreateRoom(1, "Crew");
    ASSERT_TRUE(Join(2, room).Success);
    ASSERT_TRUE(Join(3, room).Success);
    Clear();

    Req::Lobby::LeaveRoomRequest leave(room, 1);  // claims to be the master
    // The server goes by the connection and not by the id in the request. Client 2 is therefore
    // the one to leave, and the others are told so, although the message names client 1.
    Send(2, leave);
    const auto answer = Received<Res::Lobby::LeaveRoomResponse>(2, MessageType::LeaveRoomResponse);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_TRUE(answer[0].Success);
    EXPECT_EQ(answer[0].RoomId, room);
    for (const int member : {1, 3}) {
        const auto left = Received<Msg::PlayerLeftRoomBroadcast>(member, MessageType::PlayerLeftRoomBroadcast);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].ConnectionId, 2);
    }
    // The leaver gets its answer but not the broadcast, because it is no longer a member when that
    // goes out.
    EXPECT_FALSE(Types(2).contains(MessageType::PlayerLeftRoomBroadcast));
    EXPECT_EQ(Listed(4, room).Clients.Count(), 2);

    // Stray requests after leaving: a refusal for the leave, nothing for not-ready.
    Clear();
    // The client is in no room any more. A second leave must be answered as failed and must not be
    // announced to the former room.
    Req::Lobby::LeaveRoomRequest again(-1, 2);
    Send(2, again);
    Req::Lobby::PlayerNotReadyRequest notReady(2, room);
    Send(2, notReady);
    const auto refused = Received<Res::Lobby::LeaveRoomResponse>(2, MessageType::LeaveRoomResponse);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_FALSE(refused[0].Success);
    EXPECT_TRUE(Types(1).empty());

    // The master drops: the others hear 24, the next member becomes master and may start.
    Clear();
    // Reported by the transport, without any leave request. Client 3 gets a message of another
    // type than for a leave, and the room lives on with it as the sole member.
    server->OnDisconnected(1);
    const auto lost = Received<Res::DisconnectedBroadcast>(3, MessageType::DisconnectedBroadcast);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].ConnectionId, 1);
    const auto list = List(4);
    ASSERT_EQ(list.Rooms().size(), 1u);
    EXPECT_EQ(list.Rooms()[0].Clients.Count(), 1);
    // Client 2 has left and client 1 is gone, so the role passes to client 3. The start below
    // shows that the new master can really use it.
    EXPECT_EQ(list.Rooms()[0].RootPlayerId, 3);
    Msg::StartRoomMessage start(room, Types::RoomTime());
    Send(3, start);
    EXPECT_EQ(Received<Msg::StartRoomMessage>(3, MessageType::StartRoomMessage).size(), 1u);

    // The last member leaves: the room is gone, and its id is not reused by the next room.
    Req::Lobby::LeaveRoomRequest last(room, 3);
    Send(3, last);
    // A room without members is removed from the list at once. The next room needs a fresh id, or
    // a late message naming the old one could reach the wrong room.
    EXPECT_TRUE(List(4).Rooms().empty());
    EXPECT_NE(CreateRoom(4, "Next"), room);
}

TEST_F(GameServerTest, SilentClientsAreTimedOutAndAnnounced) {
    for (const int id : {1, 2}) Connect(id);
    const std::int32_t room = CreateRoom(1, "Quiet");
    ASSERT_TRUE(Join(2, room).Success);
    Clear();

    // Client 1 keeps talking, client 2 goes silent.
    const auto step = config.ClientTimeout / 4;
    // Ticks first and lets client 1 speak afterwards. At each tick its last message is one step
    // old, while the silence of client 2 grows by a step each time.
    const auto advance = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            now += step;
            server->Tick(now);
            Msg::PingMessage ping;
            Send(1, ping);
        }
    };
    // After four steps client 2 has been silent for exactly the time-out and must still be
    // connected. The fifth makes it one and a quarter, and it is closed.
    advance(4);  // exactly the time-out: not yet
    EXPECT_TRUE(transport.closed.empty());
    EXPECT_TRUE(Types(1) == std::set<MessageType>{MessageType::PongMessage});
    advance(1);
    EXPECT_EQ(transport.closed, std::vector<int>{2});
    const auto lost = Received<Res::DisconnectedBroadcast>(1, MessageType::DisconnectedBroadcast);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].ConnectionId, 2);
    EXPECT_EQ(Listed(1, room).Clients.Count(), 1);
    // The server forgets the client when it closes it and does not wait for the transport to
    // report the disconnect. That report, made below, must then find nothing to do, or the room
    // would hear of the loss twice.
    EXPECT_EQ(server->ConnectionCount(), 1u);
    // The transport's own report of that disconnect changes nothing more.
    Clear();
    server->OnDisconnected(2);
    EXPECT_TRUE(Types(1).empty());
}

// Sends frames that fail at different stages of reading and then checks that the server still
// works for everyone, the sender of the bad frames included.
TEST_F(GameServerTest, GarbageIsDroppedAndTheOthersAreStillServed) {
    Connect(1);
    Connect(2);
    Connect(3);
    const std::int32_t room = CreateRoom(1, "Busy");
    ASSERT_TRUE(Join(2, room).Success);
    Clear();

    // Each entry is refused for a reason of its own, from an empty frame to one a byte above the
    // size limit.
    const Bytes garbage[] = {
        {},                                             // empty
        {0x00},                                         // not a type
        {0x5B, 1, 2, 3},                                // not a type
        {0x0E, 1, 2},                                   // no reader
        {0x2A, 1, 0},                                   // join request cut short
        {0x29, 0xFF, 0xFF, 0xFF, 0x7F},                 // a name longer than the frame
        {0x29, 0x00, 0x00, 0x00, 0x80},                 // a negative name length
        {0x32, 0x01, 0x00},                             // a client id request cut short
        {0x15, 0x10, 0, 0, 0, 1, 2},                    // a message only servers send, cut short
        {0x24, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // a message only servers send, whole
        Bytes(config.MaxFrameBytes + 1, 0x0B),          // oversize
    };
    // Eleven frames twenty times over make 220 bad inputs, all at the same moment, since the clock
    // does not move.
    for (int round = 0; round < 20; ++round)
        for (const Bytes& frame : garbage) SendRaw(3, frame);
    // A room member's entity state cut short inside its ids is not passed on.
    SendRaw(2, Bytes{0x0B, 0x02, 0x00, 0x00, 0x00, 0x07});
    EXPECT_TRUE(Types(1).empty());
    // Still serving: the others' room traffic and answers, and the sender's own well-formed requests.
    auto state = Entity(0, 0);
    Send(1, state, Channel::Unreliable);
    // The state claims ids of zero, yet client 2 receives it, because routing follows the real
    // sender.
    EXPECT_EQ(Received<Types::NetworkEntityData>(2, MessageType::NetworkEntity).size(), 1u);
    Msg::PingMessage ping;
    // The client that sent the garbage has not been disconnected for it, so a proper request from
    // it still gets its answer.
    Send(3, ping);
    EXPECT_TRUE(Types(3).contains(MessageType::PongMessage));
    EXPECT_EQ(List(3).Rooms().size(), 1u);
    EXPECT_FALSE(Types(1).contains(MessageType::ErrorMessage));
    // Logged, but at a bounded rate.
    EXPECT_GT(warnings, 0);
    // No time has passed in this test, so the budget of a single second applies to the whole of
    // it.
    EXPECT_LE(warnings, config.MaxBadInputLinesPerSecond);
    // Bad input from a connection the server does not know is dropped too.
    SendRaw(42, Bytes{0x01});
    EXPECT_TRUE(Types(42).empty());
}

// Counts what reaches a room-mate, since entity states are relayed one for one to client 2 and the
// sender gets nothing back.
TEST_F(GameServerTest, AFloodIsCutAtTheRateAndTheNextSecondIsServedAgain) {
    Connect(1);
    Connect(2);
    const std::int32_t room = CreateRoom(1, "Flood");
    ASSERT_TRUE(Join(2, room).Success);
    // Moves on two seconds, so that the messages sent while connecting and joining no longer count
    // towards the second being measured.
    now += std::chrono::seconds(2);
    server->Tick(now);
    Clear();

    // Three times the limit without moving the clock. Exactly the limit must get through; the rest
    // may not reach the room.
    for (int i = 0; i < config.MaxMessagesPerSecond * 3; ++i) {
        auto state = Entity(1, room);
        Send(1, state, Channel::Unreliable);
    }
    EXPECT_EQ(transport.sent[2].size(), static_cast<std::size_t>(config.MaxMessagesPerSecond));
    // A second later the budget is full again, so a single state passes. The flood does not cost
    // the client its connection.
    now += std::chrono::seconds(1);
    server->Tick(now);
    Clear();
    auto state = Entity(1, room);
    Send(1, state, Channel::Unreliable);
    EXPECT_EQ(transport.sent[2].size(), 1u);
}

// The rows run in order and build on each other: client 1 must still be without a room in the
// early rows, then gets one, and is refused in the next row for that reason.
TEST_F(GameServerTest, RoomRequestsAreCheckedAndCapped) {
    Connect(1);
    Connect(2);
    Connect(5);
    server->OnConnected(9);  // never says who it is

    struct Case {
        const char* what;
        int client;
        int maxPlayers;
        std::int32_t type;
        std::string name;
        bool created;
        // Looked at only where the room is created. A request for 500 players is not refused but
        // listed as 32, and one for 0 is listed as 1.
        std::int32_t listedMax;
    };
    const Case cases[] = {
        {"before the hand-shake", 9, 8, 1, "Cap", false, 0},
        {"unknown room type", 1, 8, 0, "Cap", false, 0},
        {"name too long", 1, 8, 1, std::string(config.MaxRoomNameBytes + 1, 'n'), false, 0},
        {"more than a room holds", 1, 500, 1, "Cap", true, 32},
        {"already in a room", 1, 8, 1, "Cap", false, 0},
        {"no players", 2, 0, 1, "Cap", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The cast lets a type number through that the enumeration may not know, as a foreign
        // client could send it.
        Req::Lobby::CreateRoomRequest create(c.name, "", c.maxPlayers, static_cast<Types::Lobby::RoomType>(c.type));
        Send(c.client, create);
        const auto answers = Received<Res::Lobby::CreateRoomResponse>(c.client, MessageType::CreateRoomResponse);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].Success, c.created);
        if (!c.created) continue;
        EXPECT_EQ(answers[0].ActorNumber, 0);
        // Client 5 does the asking because it is in no room itself, and the list shows the
        // capacity the server settled on.
        EXPECT_EQ(Listed(5, answers[0].RoomID).MaxPlayers, c.listedMax);
    }

    // A player's record: its own, or a room-mate's; never one from another room.
    Clear();
    // With no room-mates involved, a client can ask for its own record by its own id.
    Req::GetClientDataRequest own(1);
    Send(1, own);
    const auto mine = Received<Res::GetClientDataResponse>(1, MessageType::GetClientDataResponse);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].ClientData->PlayFabId.Value(), "PF1");
    EXPECT_TRUE(mine[0].ClientData->IsReady);  // the master is ready from the start
    Req::GetClientDataRequest foreign(2);
    Send(1, foreign);
    // The inbox still holds the first answer, so a count of one means that the second request, for
    // a player in another room, brought no record.
    EXPECT_EQ(Received<Res::GetClientDataResponse>(1, MessageType::GetClientDataResponse).size(), 1u);
}

// Runs identities at and just past the byte limits through both messages that can carry one, and
// compares the record before and after. A refusal must leave the earlier identity untouched.
TEST_F(GameServerTest, IdentitiesPastTheLimitsAreRefusedAndTheEarlierOneKept) {
    Connect(1, "Ayla");
    Connect(2);
    const std::int32_t room = CreateRoom(2, "Yard");
    server->OnConnected(9);  // has not said who it is yet

    const std::string euro = "\xE2\x82\xAC";  // three bytes
    std::string euros;
    // Enough three-byte characters to pass the limit in bytes while staying far below it in
    // characters. With a limit of 128, for example, 128 / 3 + 1 is 43 characters, or 129 bytes.
    for (std::size_t i = 0; i < config.MaxDisplayNameBytes / 3 + 1; ++i) euros += euro;
    struct Case {
        const char* what;
        int client;
        bool nameAnswer;  // message 17 rather than 13
        std::string playFabId;
        std::string name;
        bool accepted;
    };
    // Rows for the same client follow on from each other: the accepted backend id of the fifth row
    // is what the refused sixth row has to leave in place.
    const Case cases[] = {
        {"a name at the limit", 9, false, "PF9", std::string(config.MaxDisplayNameBytes, 'n'), true},
        {"a name one byte over", 1, false, "PF1", std::string(config.MaxDisplayNameBytes + 1, 'n'), false},
        {"a name over the limit in bytes, not in characters", 1, false, "PF1", euros, false},
        {"a 15 kB name in the name answer", 1, true, "PF1", std::string(15000, 'n'), false},
        {"a backend id at the limit", 1, true, std::string(config.MaxPlayFabIdBytes, 'i'), "Ayla", true},
        {"a backend id one byte over", 1, false, std::string(config.MaxPlayFabIdBytes + 1, 'i'), "Bram", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The record is asked for before the attempt, so that a refused row has something to be
        // compared with. The clear that follows keeps this answer out of the later count.
        Req::GetClientDataRequest own(c.client);
        Send(c.client, own);
        const auto before = Received<Res::GetClientDataResponse>(c.client, MessageType::GetClientDataResponse);
        ASSERT_EQ(before.size(), 1u);
        Clear();
        if (c.nameAnswer) {
            Res::PlayFabAndDisplayNameResponse answer{Types::ByteString(c.playFabId), Types::ByteString(c.name)};
            Send(c.client, answer);
        } else {
            Req::ConnectionSuccessMessage hello(c.playFabId, c.name);
            Send(c.client, hello);
        }
        EXPECT_EQ(Types(c.client).contains(MessageType::ErrorMessage), !c.accepted);
        // The success message belongs to the identity message of the hand-shake. For the other
        // message just the absence or presence of an error is checked.
        if (!c.nameAnswer) {
            EXPECT_EQ(Types(c.client).contains(MessageType::SuccessMessage), c.accepted);
        }
        Send(c.client, own);
        const auto after = Received<Res::GetClientDataResponse>(c.client, MessageType::GetClientDataResponse);
        ASSERT_EQ(after.size(), 1u);
        // What the record must hold now: the new values if they were accepted, otherwise those
        // read before. The room given here is a filler, as only the name and backend id are
        // compared.
        const auto& expected = c.accepted ? Types::ClientData(c.name, c.client, c.playFabId, -1) : *before[0].ClientData;
        EXPECT_EQ(after[0].ClientData->DisplayName.Value(), expected.DisplayName.Value());
        EXPECT_EQ(after[0].ClientData->PlayFabId.Value(), expected.PlayFabId.Value());
    }
    // A client refused from the start stays without an identity: it can neither make nor join rooms.
    server->OnConnected(8);
    Req::ConnectionSuccessMessage tooLong("PF8", std::string(15000, 'n'));
    Send(8, tooLong);
    Clear();
    Req::Lobby::JoinRoomRequest join(room, 8, "");
    Send(8, join);
    // The room exists, is open and has space, so the missing identity is what makes the join fail.
    // Using at() makes a missing answer throw and fail the test.
    EXPECT_FALSE(Received<Res::Lobby::JoinRoomResponse>(8, MessageType::JoinRoomResponse).at(0).Success);
}

TEST_F(GameServerTest, ARoomListThatWouldNotFitHoldsTheNewestRoomsAndSaysSoOnce) {
    // A limit a few dozen long-named rooms pass (the smallest under which a full room's answers still fit).
    config.MaxReliableFrameBytes = 20000;
    // Builds the server again, because the limit set just above is read when it is created. Room
    // ids also start afresh, which the numbering further down depends on.
    Restart();
    constexpr int Rooms = 80;
    for (int id = 1; id <= Rooms; ++id) {
        Connect(id, std::string(config.MaxDisplayNameBytes, 'd'));
        // The suffix runs from 101 to 180, always three digits, so each name has the full
        // permitted length. Rooms of equal size are what make the check on one more room below
        // meaningful.
        CreateRoom(id, std::string(config.MaxRoomNameBytes - 3, 'r') + std::to_string(100 + id));
    }
    // An outsider does the asking, so that closing rooms later does not remove it. The log is then
    // cleared to count just the lines about cut lists.
    Connect(100);
    lines.clear();

    // Sends a list or search request and returns the room ids in the order received, with the size
    // of the frame. It also checks that there is a single answer and that it keeps to the limit.
    const auto listed = [&](Data::IConvertable& request) {
        transport.sent[100].clear();
        Send(100, request);
        EXPECT_EQ(transport.sent[100].size(), 1u);
        const Frame& frame = transport.sent[100].back();
        EXPECT_LE(frame.bytes.size(), config.MaxReliableFrameBytes);
        const auto decoded = Data::Converter::ConvertToObject(frame.bytes);
        const auto& list = dynamic_cast<const Res::Lobby::RoomListResponse&>(*decoded.Message).RoomList;
        std::vector<std::int32_t> ids;
        for (const auto& room : list.Rooms()) ids.push_back(room.RoomId);
        return std::make_pair(ids, frame.bytes.size());
    };
    Req::Lobby::GetRoomListRequest all;
    const auto [ids, bytes] = listed(all);
    ASSERT_FALSE(ids.empty());
    ASSERT_LT(ids.size(), static_cast<std::size_t>(Rooms));
    // The newest rooms, in the order they were made; one more would not have fitted.
    std::vector<std::int32_t> newest(ids.size());
    // Rooms were numbered from 1 in this new server, so the newest n of 80 begin at 80 - n + 1. If
    // 30 fitted, the list would run from 51 to 80.
    std::iota(newest.begin(), newest.end(), Rooms - static_cast<std::int32_t>(ids.size()) + 1);
    EXPECT_EQ(ids, newest);
    // Leaves out five bytes that belong to no room and divides the rest by the number of rooms to
    // get the size of one. Adding that must pass the limit, or the list was cut too early.
    EXPECT_GT(bytes + (bytes - 5) / ids.size(), config.MaxReliableFrameBytes);

    // A search is cut the same way; the log says it once.
    Req::Lobby::FindRoomRequest find(Types::ByteString("rrr"));
    // Each room name contains these letters, so the search matches all 80 and has to be cut at the
    // same place.
    EXPECT_EQ(listed(find).first, newest);
    listed(all);
    const auto cutLines = std::count_if(lines.begin(), lines.end(),
                                        [](const std::string& line) { return line.find("room list is cut") != std::string::npos; });
    // Three cut answers were sent since the log was cleared, but the notice may appear once.
    EXPECT_EQ(cutLines, 1);

    // Rooms close until the whole list fits: it is whole again.
    for (int id = 1; id <= Rooms / 2; ++id) server->OnDisconnected(id);
    // Each of the first 40 rooms had its creator as sole member, so dropping those clients closed
    // them. The 40 that remain fit and are all listed.
    EXPECT_EQ(listed(all).first.size(), static_cast<std::size_t>(Rooms / 2));
}

// The constructor checks the limits against each other and throws, so a server that could not send
// its own answers is never started.
TEST_F(GameServerTest, BoundsUnderWhichAnAnswerCouldNotFitAreRefused) {
    struct Case {
        const char* what;
        std::size_t reliable;
        std::size_t frame;
        std::size_t name;
        bool valid;
    };
    // In the second row a relayed frame of 9000 bytes would not go into a reliable one of 8000. In
    // the third, 32 players with names of 1024 bytes need 32768 bytes, more than the 20000
    // allowed.
    const Case cases[] = {
        {"the defaults", GameServerConfig{}.MaxReliableFrameBytes, GameServerConfig{}.MaxFrameBytes,
         GameServerConfig{}.MaxDisplayNameBytes, true},
        {"relayed frames longer than a reliable frame", 8000, 9000, 128, false},
        {"a full room of long names longer than a reliable frame", 20000, 16 * 1024, 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameServerConfig bounds;
        bounds.MaxReliableFrameBytes = c.reliable;
        bounds.MaxFrameBytes = c.frame;
        bounds.MaxDisplayNameBytes = c.name;
        if (c.valid) {
            EXPECT_NO_THROW(GameServer(transport, log, bounds, now));
        } else {
            EXPECT_THROW(GameServer(transport, log, bounds, now), std::invalid_argument);
        }
    }
}

// A frame may be longer than the record it starts with. The room must receive the record alone, so
// that a client cannot have its padding sent on to all members.
TEST_F(GameServerTest, EntityStatesAreRelayedWithoutWhatFollowsTheRecord) {
    Connect(1);
    Connect(2);
    const std::int32_t room = CreateRoom(1, "Tail");
    ASSERT_TRUE(Join(2, room).Success);
    Clear();
    // Uses the sender's true ids, so rewriting them changes no byte and the relayed frame can be
    // compared whole.
    auto state = Entity(1, room);
    Bytes frame = Data::Converter::ConvertToMessage(state);
    const Bytes record = frame;
    // Padded up to the largest size the server accepts. One byte more would be dropped as oversize
    // and would test something else.
    frame.resize(config.MaxFrameBytes, 0xAB);  // far beyond what one datagram carries
    SendRaw(1, frame);
    ASSERT_EQ(transport.sent[2].size(), 1u);
    EXPECT_EQ(transport.sent[2][0].bytes, record);
}

// Names that contain line breaks and text shaped like a log line must come out as part of one
// line. None of the forged parts may start a line of its own.
TEST_F(GameServerTest, ClientTextIsLoggedOnOneLineCutAndEscaped) {
    Connect(1, "Ayla\nFake: Room 1 started by 1");
    CreateRoom(1, "Haul\r\nFake: Room 2 started by 1\xE2\x80\xA8" "Fake: Room 3 started by 1");
    Connect(2, std::string(config.MaxDisplayNameBytes, 'x'));

    int identityLines = 0;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        EXPECT_EQ(line.find("\xE2\x80\xA8"), std::string::npos) << line;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with the word.
        EXPECT_NE(line.rfind("Fake", 0), 0u) << line;
        // An escaped byte takes up to four characters, which gives the first part of the bound.
        // The 100 allow for the server's own words around the client's text.
        EXPECT_LE(line.size(), 4 * config.MaxLoggedTextBytes + 100) << line;
        if (line.rfind("Client 1 is ", 0) == 0) {
            ++identityLines;
            EXPECT_NE(line.find("Ayla\\nFake: Room 1"), std::string::npos) << line;
        }
    }
    // The identity is logged once, although the name contains a line break.
    EXPECT_EQ(identityLines, 1);
    const auto haul = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("Haul") != std::string::npos; });
    ASSERT_NE(haul, lines.end());
    EXPECT_NE(haul->find("Haul\\r\\nFake: Room 2"), std::string::npos) << *haul;
    // The long name is cut to its first bytes.
    const auto cut = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("Client 2 is ", 0) == 0; });
    ASSERT_NE(cut, lines.end());
    // The number of letters must be exactly the limit: that many followed by dots are found here,
    // and one more is not found below.
    EXPECT_NE(cut->find(std::string(config.MaxLoggedTextBytes, 'x') + "..."), std::string::npos) << *cut;
    EXPECT_EQ(cut->find(std::string(config.MaxLoggedTextBytes + 1, 'x')), std::string::npos) << *cut;
}

// A client that keeps changing its identity at full speed causes two kinds of log line, for
// refusals and for names. Each has its own budget per second, and the total has to stay within
// both.
TEST_F(GameServerTest, AClientResendingItsIdentityWritesABoundedLog) {
    Connect(1);
    lines.clear();
    // Five seconds at the message limit, alternating a 15 kB name (refused) and a long one with line breaks.
    const int messages = 5 * config.MaxMessagesPerSecond;
    // Spreads the messages evenly over five seconds, so the client stays at the message limit
    // instead of being cut off by it.
    const auto step = std::chrono::microseconds(std::chrono::seconds(5)) / messages;
    std::string longName(config.MaxDisplayNameBytes, 'n');
    // Every eighth character is a line break, so escaping makes the logged text longer than the
    // text that was sent.
    for (std::size_t i = 0; i < longName.size(); i += 8) longName[i] = '\n';
    for (int i = 0; i < messages; ++i) {
        // Even rounds are refused for length and odd ones are accepted, so both budgets are used
        // up side by side.
        Req::ConnectionSuccessMessage hello("PF1", i % 2 == 0 ? std::string(15000, 'n') : longName);
        Send(1, hello);
        Advance(step);
    }
    Advance(std::chrono::seconds(1));  // what was held back is reported

    // Per second, at most the two budgets' lines and one report of each.
    const std::size_t seconds = 6;
    // Five seconds of sending and one more for the final report. The 2 stands for one report of
    // held-back lines from each budget in each second.
    const std::size_t maxLines = seconds * (config.MaxBadInputLinesPerSecond + config.MaxClientTextLinesPerSecond + 2);
    EXPECT_LE(lines.size(), maxLines);
    // Allows each line two client texts at full length, each with up to four characters per byte
    // and three dots, plus 80 characters of the server's own.
    EXPECT_LE(LogBytes(), maxLines * (2 * (4 * config.MaxLoggedTextBytes + 3) + 80));
    const auto reported = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("further lines about names clients chose were not logged") != std::string::npos;
    });
    // At least one report for each of the five seconds of sending, so the lines held back are
    // accounted for and do not vanish silently.
    EXPECT_GE(reported, 5);
}

}  // namespace
