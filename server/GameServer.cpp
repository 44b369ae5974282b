/*
 * Serves game clients over a message transport: it tracks who is connected, lets them list,
 * create, join and leave rooms, and passes in-game traffic between members of one room. OnData
 * applies the rate and size limits and hands the frame to Handle, which picks a handler by the
 * frame's first byte; answers go out through Send, SendToRoom or Relay, which all end in
 * SendFrame. Two maps hold the state: connections_ owns each client's record, while rooms_ keeps
 * member ids only, and a record's RoomId links the two. Create, join and RemoveFromRoom must
 * therefore change both sides together. Time moves only in Tick, whose now_ feeds the time-outs,
 * the message windows and the rate-limited logs.
 */
#include "server/GameServer.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "net/data/Converter.h"
#include "net/data/DecodeError.h"
#include "net/data/WireWriter.h"
#include "net/data/message/ConnectedClientsBroadcast.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/PingMessage.h"
#include "net/data/message/PlayerJoinedRoomBroadcast.h"
#include "net/data/message/PlayerLeftRoomBroadcast.h"
#include "net/data/message/PlayerNotReadyBroadcast.h"
#include "net/data/message/PlayerReadyBroadcast.h"
#include "net/data/message/PongMessage.h"
#include "net/data/message/StartRoomMessage.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "net/data/message/request/GetClientDataRequest.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/request/lobby/FindRoomRequest.h"
#include "net/data/message/request/lobby/JoinRoomRequest.h"
#include "net/data/message/request/lobby/LeaveRoomRequest.h"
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
#include "net/data/types/ByteString.h"
#include "net/data/types/ClientDataList.h"
#include "net/data/types/NetworkEntityData.h"
#include "net/data/types/lobby/RoomList.h"
#include "server/ClientText.h"

namespace TorvenNet::Server {

namespace {

namespace Types = Data::DataTypes;
namespace Msg = Data::Message;
namespace Req = Data::Message::Request;
namespace Res = Data::Message::Response;
using Data::MessageType;

// Compares every byte whatever the first difference, so the time taken tells nothing about the password.
bool SamePassword(std::string_view a, std::string_view b) {
    // Different lengths start with a set bit, because the zero padding below could hide them: "ab"
    // and "ab" followed by a zero byte would otherwise compare as equal.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        // Bits are only ever added: 'a' against 'b' gives 0x61 ^ 0x62 = 0x03, and no later
        // matching byte can bring the result back to zero.
        difference |= static_cast<unsigned char>(x ^ y);
    }
    return difference == 0;
}

// True for empty text as well, since all_of holds on an empty range. The cast is needed because
// isspace is undefined for negative char values, which bytes above 127 can be.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// Works byte by byte, so in the default C locale only A to Z change and the bytes of multi-byte
// characters stay as they are.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// An enum read from a message can hold any integer, so the range is tested on the number. A room
// type added below FreeRoam or above TruckRoom would be refused until these ends are moved.
bool IsRoomType(Types::Lobby::RoomType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= static_cast<std::int32_t>(Types::Lobby::RoomType::FreeRoam) &&
           value <= static_cast<std::int32_t>(Types::Lobby::RoomType::TruckRoom);
}

// Writes a 32-bit id into a frame at a payload offset, when the frame is long enough to hold it.
void Patch(std::vector<std::uint8_t>& frame, std::size_t payloadOffset, std::int32_t value) {
    // The 1 skips the type byte that starts each frame: payload offset 4 lands on frame bytes 5 to
    // 8, so the frame must have at least 9 bytes.
    const std::size_t at = 1 + payloadOffset;
    if (frame.size() >= at + 4) Data::WireWriter::StoreInt32(frame.data() + at, value);
}

// Gives null when the decoded object is of another type than its type byte led the caller to
// expect, so callers test the result before using it.
template <class T>
const T* As(const Data::IConvertable* message) {
    return dynamic_cast<const T*>(message);
}

// The longest answers the server can build about one room under the config's bounds: a full room of players
// whose names and ids are all as long as allowed, in the join answer (the room record) and in the member
// list. The player broadcasts and a player's record are parts of these.
std::size_t LongestRoomAnswerBytes(const GameServerConfig& config) {
    // The password is empty here because RoomRecord sends it empty too. Text of variable length
    // added to either record needs a limit in the config and its longest value here, or the
    // constructor's check no longer covers the real worst case.
    auto room = std::make_shared<Types::Lobby::RoomData>(0, std::string(config.MaxRoomNameBytes, 'r'), "",
                                                         GameServer::MaxRoomPlayers, true,
                                                         Types::Lobby::RoomType::FreeRoam, 0, false, false);
    for (std::int32_t i = 0; i < GameServer::MaxRoomPlayers; ++i)
        room->Clients.Add(std::make_shared<Types::ClientData>(std::string(config.MaxDisplayNameBytes, 'n'), i,
                                                              std::string(config.MaxPlayFabIdBytes, 'i'), i));
    // Both answers go through the converter that Send uses, so the sizes compared are those of
    // whole frames and not estimates.
    Msg::ConnectedClientsBroadcast members(room->Clients);
    Res::Lobby::JoinRoomResponse joined(0, 0, room, true);
    return std::max(Data::Converter::ConvertToMessage(members).size(), Data::Converter::ConvertToMessage(joined).size());
}

// Takes and returns the config by value so that it can run inside the constructor's initialiser
// list: a config that breaks a bound throws before any server object exists.
GameServerConfig Checked(GameServerConfig config) {
    // Relayed room traffic is as long as the client's frame.
    if (config.MaxFrameBytes > config.MaxReliableFrameBytes)
        throw std::invalid_argument(fmt::format("frames of {0} bytes would be relayed, over the reliable limit of {1}",
                                                config.MaxFrameBytes, config.MaxReliableFrameBytes));
    // Room lists are left out of this check because their length depends on the number of rooms;
    // SendRoomList keeps them under the same limit itself.
    if (const std::size_t longest = LongestRoomAnswerBytes(config); longest > config.MaxReliableFrameBytes)
        throw std::invalid_argument(fmt::format("a full room's answer could be {0} bytes, over the reliable limit of {1}",
                                                longest, config.MaxReliableFrameBytes));
    return config;
}

// A room list frame: the type byte and the room count, then per room its length and its record.
constexpr std::size_t RoomListFrameBytes = 1 + 4;
// With RoomListFrameBytes this must match how the list is really written, as SendRoomList adds up
// sizes from it: two records of 60 and 80 bytes make 5 + 64 + 84 = 153 bytes.
constexpr std::size_t RoomListEntryPrefixBytes = 4;

}  // namespace

// Members are initialised in the order the header declares them, so log_ must stay declared before
// the two rate-limited logs built from it. The log parameter has been moved from by then, which is
// why they take the member; config was only copied and can still be read.
GameServer::GameServer(IServerTransport& transport, ServerLog log, GameServerConfig config, Clock::time_point now)
    : transport_(transport),
      log_(std::move(log)),
      config_(Checked(config)),
      badInputLog_(log_, config.MaxBadInputLinesPerSecond, "bad input"),
      clientTextLog_(log_, config.MaxClientTextLinesPerSecond, "names clients chose"),
      now_(now) {}

// The callback may be unset, as with the default ServerLog, and calling an empty std::function
// would throw; the same test guards the direct uses of log_.Warning.
void GameServer::Info(std::string_view line) const {
    if (log_.Info) log_.Info(line);
}

std::string GameServer::Logged(std::string_view clientText) const {
    return ClientText::ForLog(clientText, config_.MaxLoggedTextBytes);
}

// Only logs: the client is told nothing here, so a handler that owes it an answer sends that
// separately. The line is charged to the budget at now_, the time of the last Tick.
void GameServer::BadInput(int connectionId, std::string_view what) {
    badInputLog_.Warning(now_, fmt::format("Dropped from connection {0}: {1}", connectionId, what));
}

// ---- transport events ----

void GameServer::OnConnected(int connectionId) {
    // The first entry is kept with its record and room; starting afresh would leave the id in a
    // room's Members while its record no longer pointed there.
    if (connections_.contains(connectionId)) {
        BadInput(connectionId, "the transport reported the connection twice");
        return;
    }
    // Refused before anything is stored, so if the transport later reports this id as
    // disconnected, OnDisconnected finds no entry and does nothing.
    if (connections_.size() >= config_.MaxConnections) {
        if (log_.Warning) log_.Warning(fmt::format("Connection {0} refused: the server is full", connectionId));
        transport_.Disconnect(connectionId);
        return;
    }
    Connection connection;
    connection.Record = std::make_shared<Types::ClientData>("", connectionId, "", -1);
    // The silence is counted from the connection itself, so a client that never sends a frame
    // times out too.
    connection.LastHeard = now_;
    connection.WindowStart = now_;
    // Without this, Tick could return early past the new client's expiry. With no other connection
    // the bound is at its maximum; a client accepted at 100 s with a 30 s time-out brings it down
    // to 130 s.
    nextTimeoutSweep_ = std::min(nextTimeoutSweep_, now_ + config_.ClientTimeout);
    // A second pointer to the record is taken first, because the move on the next line leaves
    // connection.Record empty.
    auto record = connection.Record;
    connections_.emplace(connectionId, std::move(connection));
    Info(fmt::format("Client connected: {0}", connectionId));

    // The message gets its own copy of the record, so it does not share the live object that the
    // handlers change.
    Msg::ConnectionIdMessage message(std::make_shared<Types::ClientData>(*record));
    Send(connectionId, Channel::Reliable, message);
}

// Tick may already have dropped this client, and OnConnected may have refused it; in both cases
// there is no entry left and the report is ignored.
void GameServer::OnDisconnected(int connectionId) {
    if (!connections_.contains(connectionId)) return;
    Drop(connectionId, "disconnected");
}

void GameServer::Tick(Clock::time_point now) {
    // The clock never runs backwards: a call with an earlier time leaves now_ alone, so expiries
    // and message windows stay in order.
    if (now > now_) now_ = now;
    badInputLog_.Tick(now_);
    clientTextLog_.Tick(now_);
    // Nothing can have timed out before the earliest expiry the last sweep saw: times heard only move on, and
    // a new connection lowers that bound itself. Most ticks then skip the walk over every connection.
    if (now_ <= nextTimeoutSweep_) return;
    // Rebuilt from scratch as the earliest expiry among the clients that stay. With none left it
    // remains at the maximum, and ticks do no walk until OnConnected lowers it.
    nextTimeoutSweep_ = Clock::time_point::max();
    // The ids are collected first because Drop erases from connections_, which would invalidate
    // the iterator of the loop still walking it.
    std::vector<int> silent;
    for (const auto& [id, connection] : connections_) {
        const auto expiry = connection.LastHeard + config_.ClientTimeout;
        // The expiry moment itself still counts as alive, which agrees with the early return
        // above: last heard at 10 s with a 30 s time-out, a client survives a tick at exactly 40 s
        // and goes at the first one after it.
        if (now_ > expiry)
            silent.push_back(id);
        else
            nextTimeoutSweep_ = std::min(nextTimeoutSweep_, expiry);
    }
    for (const int id : silent) {
        // If the transport reports the disconnect during this call, OnDisconnected has already
        // dropped the client, and the test below prevents a second Drop.
        transport_.Disconnect(id);
        // The transport may or may not report the disconnect it was asked for; the client is gone either way.
        if (connections_.contains(id)) Drop(id, "timed out");
    }
}

void GameServer::OnData(int connectionId, Channel channel, std::span<const std::uint8_t> frame) {
    const auto found = connections_.find(connectionId);
    if (found == connections_.end()) {
        BadInput(connectionId, "data from a connection that is not open");
        return;
    }
    Connection& connection = found->second;
    // Set before any of the checks, so a frame that is dropped further down still counts as a sign
    // of life.
    connection.LastHeard = now_;

    // A new window opens with the first frame that comes a second or more after the last one
    // opened, not on a fixed beat: opened at 10.0 s and next heard from at 12.3 s, it runs from
    // 12.3 s.
    if (now_ - connection.WindowStart >= std::chrono::seconds(1)) {
        connection.WindowStart = now_;
        connection.MessagesInWindow = 0;
    }
    // Counted before it is compared, so with a limit of 50 the 50th frame passes and the 51st is
    // dropped. Dropped frames go on counting, but the window's restart clears them.
    if (++connection.MessagesInWindow > config_.MaxMessagesPerSecond) {
        BadInput(connectionId, fmt::format("more than {0} messages a second", config_.MaxMessagesPerSecond));
        return;
    }
    // This has to come before the size check and Handle, which both read frame[0].
    if (frame.empty()) {
        BadInput(connectionId, "an empty frame");
        return;
    }
    // Tested before any decoding, so no reader sees a longer frame. The constructor has checked
    // that this limit is within the reliable one, which lets Relay forward a frame at full length.
    if (frame.size() > config_.MaxFrameBytes) {
        BadInput(connectionId, fmt::format("a frame of {0} bytes (type {1})", frame.size(), frame[0]));
        return;
    }
    try {
        Handle(connectionId, connection, channel, frame);
    } catch (const std::exception& error) {
        // A reader or a handler that fails on what a peer sent must not stop the others being served.
        BadInput(connectionId, fmt::format("message {0} could not be handled: {1}", frame[0], error.what()));
    }
}

// ---- dispatch ----

void GameServer::Handle(int connectionId, Connection& connection, Channel channel, std::span<const std::uint8_t> frame) {
    const std::uint8_t type = frame[0];

    // The name answer has no reader in the frame decoder; it is read here.
    if (type == static_cast<std::uint8_t>(MessageType::PlayFabAndDisplayNameResponse)) {
        const auto answer = Res::PlayFabAndDisplayNameResponse::Deserialize(frame.subspan(1));
        // The result is not needed: a refusal has already been reported to the client, and an
        // accepted answer of this type gets no welcome, unlike ConnectionSuccessMessage below.
        HandleIdentity(connectionId, connection, answer.PlayFabId.Value(), answer.DisplayName.Value());
        return;
    }

    // Entity states come fifty times a second from every player: read in place to check them, with no
    // decoded object made, and passed on.
    if (type == static_cast<std::uint8_t>(MessageType::NetworkEntity)) {
        // The object is built only so that its constructor checks the bytes, and is thrown away at
        // once; the received bytes themselves are relayed. Only wire format errors are caught
        // here, and other exceptions reach the catch in OnData.
        try {
            (void)Types::NetworkEntityData(frame.subspan(1), 0);
        } catch (const Data::WireFormatError& error) {
            BadInput(connectionId, fmt::format("a malformed message {0}: {1}", type, error.what()));
            return;
        }
        // The outgoing channel is fixed, whichever channel the sender used.
        Relay(connectionId, connection, frame, Channel::Unreliable);
        return;
    }

    const Data::DecodedFrame decoded = Data::Converter::ConvertToObject(frame);
    if (!decoded.Ok()) {
        BadInput(connectionId, fmt::format("a malformed message {0}: {1}", type, decoded.Error->Message));
        return;
    }
    // The pointer borrows from decoded, which lives until Handle returns, so a handler must copy
    // whatever it wants to keep.
    const Data::IConvertable* message = decoded.Message.get();
    // A frame can decode without error and still give no object; the switch below may then
    // dereference message without testing it again.
    if (message == nullptr) {
        BadInput(connectionId, fmt::format("message type {0}, which the server does not read", type));
        return;
    }

    // Cases that are done return. A break, from an object of an unexpected type or from the
    // default, falls out to the bad-input line at the end.
    switch (static_cast<MessageType>(type)) {
        case MessageType::PingMessage: {
            Msg::PongMessage pong;
            // The pong goes back on the channel the ping came on, where the other answers in this
            // switch are always reliable.
            Send(connectionId, channel, pong);
            return;
        }
        // Nothing is left to do, as OnData has already recorded that the client was heard.
        case MessageType::PongMessage: return;
        case MessageType::ConnectionSuccessMessage: {
            const auto* hello = As<Req::ConnectionSuccessMessage>(message);
            if (hello == nullptr) break;
            // On a refusal HandleIdentity has already sent the error, so the welcome is simply
            // skipped.
            if (!HandleIdentity(connectionId, connection, hello->PlayFabId.Value(), hello->DisplayName.Value())) return;
            Res::SuccessMessage welcome(Types::ByteString("Connected"));
            Send(connectionId, Channel::Reliable, welcome);
            return;
        }
        case MessageType::JoinLobbyRequest: {
            connection.InLobby = true;
            Res::Lobby::JoinLobbyResponse answer(true);
            Send(connectionId, Channel::Reliable, answer);
            return;
        }
        case MessageType::GetRoomListRequest:
        // An empty search matches every room, so both requests get the unfiltered list.
        case MessageType::RefreshRoomListRequest: SendRoomList(connectionId, ""); return;
        case MessageType::FindRoomRequest: {
            const auto* find = As<Req::Lobby::FindRoomRequest>(message);
            if (find == nullptr) break;
            SendRoomList(connectionId, find->Search.Value());
            return;
        }
        case MessageType::CreateRoomRequest: HandleCreateRoom(connectionId, connection, *message); return;
        case MessageType::JoinRoomRequest: HandleJoinRoom(connectionId, connection, *message); return;
        case MessageType::LeaveRoomRequest: HandleLeaveRoom(connectionId, connection, *message); return;
        case MessageType::PlayerReadyRequest: HandleReady(connectionId, connection, true); return;
        case MessageType::PlayerNotReadyRequest: HandleReady(connectionId, connection, false); return;
        case MessageType::GetClientDataRequest: HandleGetClientData(connectionId, connection, *message); return;
        case MessageType::StartRoomMessage: HandleStartRoom(connectionId, connection, *message); return;
        // Entity states (read above) go out on the unreliable channel; the rest keeps its order.
        case MessageType::AnimatorData:
        case MessageType::EnableCharacter:
        case MessageType::DisableCharacter: Relay(connectionId, connection, frame, Channel::Reliable); return;
        default: break;
    }
    BadInput(connectionId, fmt::format("message type {0}, which clients do not send", type));
}

// Both lengths are checked before either field is written, so a refusal cannot leave half a new
// identity. A client may identify again, even inside a room: the record is overwritten, nothing is
// broadcast, and the others get the new name with the next record sent to them.
bool GameServer::HandleIdentity(int connectionId, Connection& connection, std::string_view playFabId,
                                std::string_view displayName) {
    // Returns false so that a caller can report and leave in one statement. The sizes are bytes
    // and not characters, so an accented letter in UTF-8 uses up two or more.
    const auto refuse = [&](std::string_view what, std::size_t bytes, std::size_t limit) {
        BadInput(connectionId, fmt::format("an identity with a {0} of {1} bytes, over the limit of {2}", what, bytes, limit));
        SendError(connectionId, fmt::format("Identity refused: the {0} is longer than {1} bytes", what, limit));
        return false;
    };
    if (displayName.size() > config_.MaxDisplayNameBytes)
        return refuse("display name", displayName.size(), config_.MaxDisplayNameBytes);
    if (playFabId.size() > config_.MaxPlayFabIdBytes) return refuse("backend id", playFabId.size(), config_.MaxPlayFabIdBytes);

    // The client's word is taken for who it is: the hand-shake carries no proof.
    connection.Record->PlayFabId = Types::ByteString(playFabId);
    connection.Record->DisplayName = Types::ByteString(displayName);
    connection.HasIdentity = true;
    clientTextLog_.Info(now_, fmt::format("Client {0} is {1} ({2})", connectionId, Logged(connection.Record->DisplayName.Value()),
                                          Logged(connection.Record->PlayFabId.Value())));
    return true;
}

// ---- rooms ----

GameServer::Room* GameServer::RoomOf(const Connection& connection) {
    // Room ids start at 1, so a RoomId of -1 finds nothing and gives null. The pointer goes into
    // the map and stays good while other rooms come and go, but not after RemoveFromRoom has
    // closed this one.
    const auto found = rooms_.find(connection.Record->RoomId);
    return found == rooms_.end() ? nullptr : &found->second;
}

// Builds a fresh snapshot on each call, so a caller that has just changed the members or a
// player's record must do so before calling.
std::shared_ptr<Types::Lobby::RoomData> GameServer::RoomRecord(const Room& room) const {
    const std::int32_t master = room.Members.empty() ? NoConnection : room.Members.front();
    // The password stays on the server: a protected room shows only its private flag.
    auto record = std::make_shared<Types::Lobby::RoomData>(room.Id, room.Name, "", room.MaxPlayers, !room.Password.empty(),
                                                           room.Type, master, room.IsGameStarted, false);
    // Added in joining order, which puts the master first, where clients look for it. Each record
    // is copied, so later changes to a player do not alter a snapshot already made.
    for (const int member : room.Members) {
        const auto found = connections_.find(member);
        if (found != connections_.end()) record->Clients.Add(std::make_shared<Types::ClientData>(*found->second.Record));
    }
    return record;
}

// Finds the lowest number that no member holds, so gaps are filled first: with 0, 1 and 3 taken it
// gives 2. It must end, as n members can hold at most n numbers, and the result is at most n.
std::int32_t GameServer::FreeActorNumber(const Room& room) const {
    for (std::int32_t actor = 0;; ++actor) {
        const bool taken = std::any_of(room.Members.begin(), room.Members.end(), [&](int member) {
            const auto found = connections_.find(member);
            return found != connections_.end() && found->second.Record->ActorNumber == actor;
        });
        if (!taken) return actor;
    }
}

void GameServer::SendRoomList(int connectionId, std::string_view search) {
    // A blank search becomes an empty needle, which lists everything. Other text is matched
    // anywhere in the name without regard to case, so "RACE" finds "Night Race"; spaces around it
    // are not trimmed.
    const std::string needle = IsBlank(search) ? std::string() : Lower(search);
    // Room ids only grow, so walking back from the highest takes the most recent rooms first: a list that
    // would not fit in one reliable frame keeps the newest rooms, which are the likeliest to have places.
    std::vector<Types::Lobby::RoomData> newestFirst;
    std::size_t frameBytes = RoomListFrameBytes;
    std::size_t matching = 0;
    bool cut = false;
    for (auto it = rooms_.rbegin(); it != rooms_.rend(); ++it) {
        const Room& room = it->second;
        if (!needle.empty() && Lower(room.Name).find(needle) == std::string::npos) continue;
        // Counting goes on after the cut so that the log line can give both the rooms shown and
        // the rooms that matched.
        ++matching;
        if (cut) continue;
        auto record = RoomRecord(room);
        // The record is serialised here only to measure it. With a limit of 200 bytes and records
        // of 60, three rooms take 5 + 3 * 64 = 197 bytes and a fourth, at 261, starts the cut.
        const std::size_t entryBytes = RoomListEntryPrefixBytes + record->Serialize().size();
        // Once one room does not fit, older ones are skipped even if they are smaller, so the list
        // is an unbroken run of the newest matches.
        if (frameBytes + entryBytes > config_.MaxReliableFrameBytes) {
            cut = true;
            continue;
        }
        frameBytes += entryBytes;
        newestFirst.push_back(std::move(*record));
    }
    if (cut && !roomListCutLogged_) {
        if (log_.Warning)
            log_.Warning(fmt::format("The room list is cut to the {0} most recent of {1} rooms, to fit in {2} bytes",
                                     newestFirst.size(), matching, config_.MaxReliableFrameBytes));
    }
    // Only an uncut list without a search clears the flag. A search that fits says nothing about
    // the whole list, and clearing it there would repeat the warning each time searches and full
    // lists alternate.
    if (cut) roomListCutLogged_ = true;
    else if (needle.empty()) roomListCutLogged_ = false;

    // Listed in the order they were made, as a whole list is.
    Types::Lobby::RoomList list;
    // Read from the back to undo the newest-first walk: rooms gathered as 9, 8, 7 are sent as 7,
    // 8, 9.
    list.MutableRooms().assign(std::make_move_iterator(newestFirst.rbegin()), std::make_move_iterator(newestFirst.rend()));
    Res::Lobby::RoomListResponse answer(std::move(list));
    Send(connectionId, Channel::Reliable, answer);
}

void GameServer::HandleCreateRoom(int connectionId, Connection& connection, const Data::IConvertable& message) {
    const auto* request = As<Req::Lobby::CreateRoomRequest>(&message);
    if (request == nullptr) return;
    // The client gets two messages: the typed answer with -1 for both ids, then an error carrying
    // the reason in words.
    const auto refuse = [&](std::string_view reason) {
        BadInput(connectionId, fmt::format("room not created: {0}", reason));
        Res::Lobby::CreateRoomResponse answer(-1, -1, false);
        Send(connectionId, Channel::Reliable, answer);
        SendError(connectionId, fmt::format("Room not created: {0}", reason));
    };
    // All the checks come before anything is changed, so a refused request uses up no room id and
    // leaves the client's record alone.
    if (!connection.HasIdentity) return refuse("the client has not said who it is");
    if (RoomOf(connection) != nullptr) return refuse("the client is already in a room");
    if (rooms_.size() >= config_.MaxRooms) return refuse("the server has no room for more rooms");
    if (!IsRoomType(request->RoomType)) return refuse("unknown room type");
    if (request->RoomName.Value().size() > config_.MaxRoomNameBytes) return refuse("the room name is too long");

    Room room;
    // Ids are not handed out again after a room closes, so an old id cannot lead into a newer
    // room; SendRoomList also counts on higher meaning newer.
    room.Id = nextRoomId_++;
    room.Name = request->RoomName.Value();
    // A null password is stored as an empty one, and an empty one means an open room, both for the
    // join check and for the private flag in RoomRecord.
    room.Password = request->Password.IsNullOrEmpty() ? std::string() : request->Password.Value();
    // Brought into range instead of refused: 0 becomes 1 and 100 becomes 32. The upper end is the
    // room size that the constructor's worst-case answer was measured for.
    room.MaxPlayers = std::clamp(request->MaxPlayers, 1, MaxRoomPlayers);
    room.Type = request->RoomType;
    // The creator comes first in Members and is thereby the master.
    room.Members.push_back(connectionId);

    connection.Record->RoomId = room.Id;
    connection.Record->ActorNumber = 0;
    // The master is ready from the moment the room exists; its client sends no ready request.
    connection.Record->IsReady = true;
    const std::int32_t roomId = room.Id;
    // Built before the room is moved into the map, since the move may leave its name and password
    // empty. The line says that there is a password, but not which.
    clientTextLog_.Info(now_, fmt::format("Room {0} \"{1}\" created by {2} for {3} players{4}", roomId, Logged(room.Name),
                                          connectionId, room.MaxPlayers, room.Password.empty() ? "" : ", with a password"));
    rooms_.emplace(roomId, std::move(room));

    Res::Lobby::CreateRoomResponse answer(roomId, 0, true);
    Send(connectionId, Channel::Reliable, answer);
}

void GameServer::RefuseJoin(int connectionId, std::int32_t roomId, std::string_view reason) {
    // A client may ask again and again (guessing a password): these lines share the bad-input budget.
    badInputLog_.Info(now_, fmt::format("Join of room {0} by {1} refused: {2}", roomId, connectionId, reason));
    // The answer carries no room record and -1 as the actor number, so a refused client learns
    // nothing of the room beyond the reason.
    Res::Lobby::JoinRoomResponse answer(roomId, -1, nullptr, false);
    Send(connectionId, Channel::Reliable, answer);
    SendError(connectionId, fmt::format("Could not join the room: {0}", reason));
}

void GameServer::HandleJoinRoom(int connectionId, Connection& connection, const Data::IConvertable& message) {
    const auto* request = As<Req::Lobby::JoinRoomRequest>(&message);
    if (request == nullptr) return;
    // The request's player id is the client's claim; the joining player is the connection it came on.
    if (!connection.HasIdentity) return RefuseJoin(connectionId, request->RoomId, "the client has not said who it is");
    if (RoomOf(connection) != nullptr) return RefuseJoin(connectionId, request->RoomId, "already in a room");
    const auto found = rooms_.find(request->RoomId);
    if (found == rooms_.end()) return RefuseJoin(connectionId, request->RoomId, "no such room");
    Room& room = found->second;
    // A room without a password ignores whatever the request carries. This test comes before the
    // one for space, so a wrong password gets that reason even when the room is full.
    if (!room.Password.empty() && !SamePassword(room.Password, request->Password))
        return RefuseJoin(connectionId, room.Id, "wrong password");
    if (static_cast<std::int32_t>(room.Members.size()) >= room.MaxPlayers)
        return RefuseJoin(connectionId, room.Id, "the room is full");

    // Chosen before the newcomer is added, as only the present members' numbers count. With fewer
    // than MaxPlayers members present, the number is always below MaxPlayers.
    const std::int32_t actor = FreeActorNumber(room);
    connection.Record->RoomId = room.Id;
    connection.Record->ActorNumber = actor;
    connection.Record->IsReady = false;
    // Added at the end, so the order of mastership is kept. The record was filled in first and the
    // RoomRecord calls come after, so the snapshots below show the newcomer complete.
    room.Members.push_back(connectionId);
    Info(fmt::format("Client {0} joined room {1} as actor {2}", connectionId, room.Id, actor));

    Res::Lobby::JoinRoomResponse answer(room.Id, actor, RoomRecord(room), true);
    Send(connectionId, Channel::Reliable, answer);

    const auto& record = *connection.Record;
    // The others get the same arrival in two message forms; the newcomer is left out of both
    // because its own answer already holds the full room.
    Msg::PlayerJoinedRoomBroadcast joined(std::make_shared<Types::ClientData>(record));
    SendToRoom(room, Channel::Reliable, joined, connectionId);
    Res::JoinedRoomBroadcast announced(connectionId, record.PlayFabId.Value(), record.DisplayName.Value(), actor, room.Id);
    SendToRoom(room, Channel::Reliable, announced, connectionId);
    // Everyone's picture of the room, the newcomer's included.
    Msg::ConnectedClientsBroadcast members(RoomRecord(room)->Clients);
    SendToRoom(room, Channel::Reliable, members);
}

void GameServer::HandleLeaveRoom(int connectionId, Connection& connection, const Data::IConvertable& message) {
    const auto* request = As<Req::Lobby::LeaveRoomRequest>(&message);
    if (request == nullptr) return;
    Room* room = RoomOf(connection);
    if (room == nullptr) {
        // Clients ask to leave room -1 when they are in none; they get a plain refusal.
        Res::Lobby::LeaveRoomResponse answer(false, request->RoomId);
        Send(connectionId, Channel::Reliable, answer);
        return;
    }
    // Copied now because RemoveFromRoom erases the room when its last member leaves, after which
    // the pointer is no longer valid. The answer names the room really left, whatever id the
    // request gave.
    const std::int32_t roomId = room->Id;
    RemoveFromRoom(connectionId, connection, Departure::Left);
    Res::Lobby::LeaveRoomResponse answer(true, roomId);
    Send(connectionId, Channel::Reliable, answer);
}

void GameServer::RemoveFromRoom(int connectionId, Connection& connection, Departure departure) {
    // Looked up before the record is reset, because RoomOf finds the room through the RoomId
    // cleared on the next line.
    Room* room = RoomOf(connection);
    connection.Record->RoomId = -1;
    connection.Record->ActorNumber = -1;
    connection.Record->IsReady = false;
    if (room == nullptr) return;

    // Must be read before the erase below, which moves the next member to the front.
    const bool wasMaster = !room->Members.empty() && room->Members.front() == connectionId;
    std::erase(room->Members, connectionId);
    Info(fmt::format("Client {0} {1} room {2}", connectionId, departure == Departure::Left ? "left" : "dropped out of",
                     room->Id));
    // Closing a room as soon as it is empty keeps the rule that each room in rooms_ has at least
    // one member; HandleStartRoom reads Members.front() on the strength of it.
    if (room->Members.empty()) {
        Info(fmt::format("Room {0} closed", room->Id));
        rooms_.erase(room->Id);
        return;
    }
    // The next member in joining order takes over: when 5 leaves a room of 5, 8 and 9, the master
    // is 8. No separate message announces the change.
    if (wasMaster) Info(fmt::format("Client {0} is now the master of room {1}", room->Members.front(), room->Id));
    // The leaver is already out of Members, so either broadcast reaches only those who stay; the
    // departure kind just decides which message they get.
    if (departure == Departure::Left) {
        Msg::PlayerLeftRoomBroadcast left(connectionId);
        SendToRoom(*room, Channel::Reliable, left);
    } else {
        Res::DisconnectedBroadcast lost(connectionId);
        SendToRoom(*room, Channel::Reliable, lost);
    }
}

void GameServer::HandleReady(int connectionId, Connection& connection, bool ready) {
    Room* room = RoomOf(connection);
    // A not-ready request arrives after the player has left; it has nothing to change.
    if (room == nullptr) return;
    // The state is kept in the player's record, so it also shows in later room snapshots. The
    // broadcast goes to the whole room, the sender included.
    connection.Record->IsReady = ready;
    if (ready) {
        Msg::PlayerReadyBroadcast broadcast(connectionId);
        SendToRoom(*room, Channel::Reliable, broadcast);
    } else {
        Msg::PlayerNotReadyBroadcast broadcast(connectionId);
        SendToRoom(*room, Channel::Reliable, broadcast);
    }
}

void GameServer::HandleStartRoom(int connectionId, Connection& connection, const Data::IConvertable& message) {
    const auto* start = As<Msg::StartRoomMessage>(&message);
    if (start == nullptr) return;
    Room* room = RoomOf(connection);
    if (room == nullptr) return BadInput(connectionId, "a room start from a client in no room");
    // Mastership is decided by position in Members alone. This is the one refusal here that the
    // client is told about; the others are only logged.
    if (room->Members.front() != connectionId) {
        BadInput(connectionId, "a room start from a player who is not the room's master");
        SendError(connectionId, "Only the room's master can start the game");
        return;
    }
    if (start->RoomId != room->Id) return BadInput(connectionId, fmt::format("a start of room {0}, not its own", start->RoomId));
    // The flag goes out with each later RoomRecord, so room lists and new members see that the
    // game has begun.
    room->IsGameStarted = true;
    Info(fmt::format("Room {0} started by {1}", room->Id, connectionId));
    // A new message is built with the room's own id and the master's RoomTime unchanged, and it
    // goes to all members, the master included.
    Msg::StartRoomMessage forward(room->Id, start->RoomTime);
    SendToRoom(*room, Channel::Reliable, forward);
}

void GameServer::HandleGetClientData(int connectionId, Connection& connection, const Data::IConvertable& message) {
    const auto* request = As<Req::GetClientDataRequest>(&message);
    if (request == nullptr) return;
    // The test below needs a RoomId of 0 or more because clients in no room share -1: without that
    // condition, two of them would count as roommates and could read each other's records.
    const auto found = connections_.find(request->ConnectionId);
    // A player's own record, or the record of a player in the same room; nothing of other rooms.
    const bool visible = found != connections_.end() &&
                         (request->ConnectionId == connectionId ||
                          (connection.Record->RoomId >= 0 && found->second.Record->RoomId == connection.Record->RoomId));
    // An unknown id and a player in another room get the same error text, so the reply does not
    // tell which of the two it was.
    if (!visible) {
        BadInput(connectionId, fmt::format("a request for the record of player {0}, who is not in its room", request->ConnectionId));
        SendError(connectionId, "No such player in the room");
        return;
    }
    Res::GetClientDataResponse answer(std::make_shared<Types::ClientData>(*found->second.Record));
    Send(connectionId, Channel::Reliable, answer);
}

void GameServer::Relay(int connectionId, Connection& connection, std::span<const std::uint8_t> frame, Channel channel) {
    Room* room = RoomOf(connection);
    if (room == nullptr) return BadInput(connectionId, fmt::format("room traffic (type {0}) from a client in no room", frame[0]));

    // The ids in the payload are the sender's claim; the real ones are written over them. One buffer serves
    // every relay: the transport copies what it sends.
    std::vector<std::uint8_t>& out = relayFrame_;
    // An entity state goes out on the unreliable channel, one datagram per frame: what follows the record,
    // which no reader reads, is not passed on, so the frame always fits in a datagram.
    const std::size_t length = static_cast<MessageType>(frame[0]) == MessageType::NetworkEntity
                                   ? std::min(frame.size(), 1 + Types::NetworkEntityData::FullSize)
                                   : frame.size();
    // The received bytes are read-only, so the ids are patched in this copy. Assigning into the
    // kept buffer reuses its memory once it has grown to the usual frame size.
    out.assign(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(length));
    // The offsets must follow each message's wire layout, and the second id differs by type:
    // entity states and animator data carry the room id, the two character messages the actor
    // number. For an entity state, the sender goes to frame bytes 5 to 8 and the room to 9 to 12.
    switch (static_cast<MessageType>(frame[0])) {
        case MessageType::NetworkEntity:
            Patch(out, 4, connectionId);
            Patch(out, 8, room->Id);
            break;
        case MessageType::AnimatorData:
            Patch(out, 0, connectionId);
            Patch(out, 4, room->Id);
            break;
        case MessageType::EnableCharacter:
        case MessageType::DisableCharacter:
            Patch(out, 0, connectionId);
            Patch(out, 4, connection.Record->ActorNumber);
            break;
        default: break;
    }
    // The sender is skipped, so it does not get its own frame back.
    for (const int member : room->Members)
        if (member != connectionId) SendFrame(member, channel, out);
}

// ---- leaving ----

void GameServer::Drop(int connectionId, std::string_view why) {
    const auto found = connections_.find(connectionId);
    if (found == connections_.end()) return;
    Info(fmt::format("Client {0} {1}", connectionId, why));
    // Has to come before the erase: it works on the connection's record, and erasing first would
    // leave a dead id in the room's Members and a dangling reference here.
    RemoveFromRoom(connectionId, found->second, Departure::Dropped);
    connections_.erase(connectionId);
}

// ---- sending ----

void GameServer::SendFrame(int connectionId, Channel channel, std::span<const std::uint8_t> frame) {
    // The single point where frames reach the transport, for built messages and relayed ones
    // alike.
    transport_.Send(connectionId, channel, frame);
}

void GameServer::Send(int connectionId, Channel channel, Data::IConvertable& message) {
    const auto frame = Data::Converter::ConvertToMessage(message);
    SendFrame(connectionId, channel, frame);
}

void GameServer::SendToRoom(const Room& room, Channel channel, Data::IConvertable& message, int except) {
    // Converted once and the same bytes sent to each member, so the cost of building does not grow
    // with the room. Leaving out the except argument makes it -1, and the whole room is served.
    const auto frame = Data::Converter::ConvertToMessage(message);
    for (const int member : room.Members)
        if (member != except) SendFrame(member, channel, frame);
}

// Carries free text only. Where a request also has a typed refusal, the handler sends that first
// and this after it.
void GameServer::SendError(int connectionId, std::string_view text) {
    Res::ErrorMessage error{std::string(text)};
    Send(connectionId, Channel::Reliable, error);
}

}  // namespace TorvenNet::Server
