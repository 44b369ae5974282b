#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/ClientData.h"
#include "net/data/types/lobby/RoomData.h"
#include "net/data/types/lobby/RoomType.h"
#include "server/GameServerConfig.h"
#include "server/IServerTransport.h"
#include "server/RateLimitedLog.h"
#include "server/ServerLog.h"

namespace TorvenNet::Server {

// The game server: the lobby, its rooms and the relay of each room's traffic.
//
// It is driven by transport events and answers through the transport it is given. The acting player of
// every message is the connection the message came on; ids written in payloads are never trusted. Nothing
// a client sends reaches another room. Input that cannot be read or is not allowed is logged (at a bounded
// rate) and dropped, and the server carries on. What a client says it is, and the rooms it makes, are bounded,
// so every answer fits in one reliable frame; lines that carry text clients chose are rate-limited too, and
// that text is cut and escaped, so one line of log is one line. Single-threaded: call everything from one
// thread.
class GameServer {
public:
    using Clock = std::chrono::steady_clock;

    // A room holds at most this many players (the client refuses longer player lists).
    static constexpr std::int32_t MaxRoomPlayers = 32;

    // Fails (std::invalid_argument) when, under the config's bounds, an answer could be longer than its
    // largest reliable frame.
    GameServer(IServerTransport& transport, ServerLog log = {}, GameServerConfig config = {},
               Clock::time_point now = Clock::now());
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Transport events. They are timed by the clock of the last Tick(), which drives the time-outs and the
    // per-second limits, so the transport's user ticks the server at least every few milliseconds.
    void OnConnected(int connectionId);
    void OnData(int connectionId, Channel channel, std::span<const std::uint8_t> frame);
    void OnDisconnected(int connectionId);

    // Advances the server's clock and drops the clients that have been silent too long.
    void Tick(Clock::time_point now);

    std::size_t ConnectionCount() const { return connections_.size(); }
    std::size_t RoomCount() const { return rooms_.size(); }

private:
    struct Connection {
        std::shared_ptr<Data::DataTypes::ClientData> Record;
        // Set once the client has said who it is (message 13 or 17).
        bool HasIdentity = false;
        bool InLobby = false;
        Clock::time_point LastHeard;
        Clock::time_point WindowStart;
        int MessagesInWindow = 0;
    };

    struct Room {
        std::int32_t Id = 0;
        std::string Name;
        // Compared on join; never sent, never logged.
        std::string Password;
        std::int32_t MaxPlayers = MaxRoomPlayers;
        Data::DataTypes::Lobby::RoomType Type = Data::DataTypes::Lobby::RoomType::FreeRoam;
        bool IsGameStarted = false;
        // Connection ids in joining order. The first is the master: clients take the first player of a room
        // record for the master.
        std::vector<int> Members;
    };

    enum class Departure { Left, Dropped };

    void Handle(int connectionId, Connection& connection, Channel channel, std::span<const std::uint8_t> frame);
    // False, with the error status sent, when the identity is refused; the connection keeps the one it had.
    bool HandleIdentity(int connectionId, Connection& connection, std::string_view playFabId, std::string_view displayName);
    void HandleCreateRoom(int connectionId, Connection& connection, const Data::IConvertable& message);
    void HandleJoinRoom(int connectionId, Connection& connection, const Data::IConvertable& message);
    void HandleLeaveRoom(int connectionId, Connection& connection, const Data::IConvertable& message);
    void HandleReady(int connectionId, Connection& connection, bool ready);
    void HandleStartRoom(int connectionId, Connection& connection, const Data::IConvertable& message);
    void HandleGetClientData(int connectionId, Connection& connection, const Data::IConvertable& message);
    void SendRoomList(int connectionId, std::string_view search);
    // Passes a room member's frame on to the other members, with the sender's real ids written in.
    void Relay(int connectionId, Connection& connection, std::span<const std::uint8_t> frame, Channel channel);

    void RefuseJoin(int connectionId, std::int32_t roomId, std::string_view reason);
    void RemoveFromRoom(int connectionId, Connection& connection, Departure departure);
    void Drop(int connectionId, std::string_view why);

    Room* RoomOf(const Connection& connection);
    std::shared_ptr<Data::DataTypes::Lobby::RoomData> RoomRecord(const Room& room) const;
    std::int32_t FreeActorNumber(const Room& room) const;

    void Send(int connectionId, Channel channel, Data::IConvertable& message);
    void SendFrame(int connectionId, Channel channel, std::span<const std::uint8_t> frame);
    void SendToRoom(const Room& room, Channel channel, Data::IConvertable& message, int except = NoConnection);
    void SendError(int connectionId, std::string_view text);
    void BadInput(int connectionId, std::string_view what);
    void Info(std::string_view line) const;
    // Client text as it may appear in a log line.
    std::string Logged(std::string_view clientText) const;

    static constexpr int NoConnection = -1;

    IServerTransport& transport_;
    ServerLog log_;
    GameServerConfig config_;
    RateLimitedLog badInputLog_;
    RateLimitedLog clientTextLog_;
    // Whether the log has been told that room lists are cut; told again once a whole list fits.
    bool roomListCutLogged_ = false;
    Clock::time_point now_;
    // No connection can time out before this moment (see Tick).
    Clock::time_point nextTimeoutSweep_ = Clock::time_point::max();
    std::map<int, Connection> connections_;
    std::map<std::int32_t, Room> rooms_;
    std::int32_t nextRoomId_ = 1;
    std::vector<std::uint8_t> relayFrame_;
};

}  // namespace TorvenNet::Server
