#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace TorvenNet::Data::Message {
struct PlayerLeftRoomBroadcast;
}
namespace TorvenNet::Data::Message::Response {
struct DisconnectedBroadcast;
}
namespace TorvenNet::Data::Message::Response::Lobby {
struct RoomListResponse;
}

namespace content::play {

// The game-server connection as the script runner shows it: "Online: connecting" when the online screen
// opens a connection, "Connection id: <n>" once the server has named it, each "Ping: <n>ms", and
// "Online: lost" (the server went away) or "Online: disconnected" (the game left) when it ends.
//
// The lobby and the room: "Room list: <n> rooms" when a room list arrives; "Room: <name> <count>/<max>" with a
// "Player: <name>, ready|not ready[, master]" row per player whenever the room the player is in changes;
// "Player gone: <name>" when a player of that room leaves or drops out; and "Online start: room <id>, time
// hh:mm" when the room's game starts.
class OnlineReadout : public Readout {
public:
    OnlineReadout();
    ~OnlineReadout() override;
    OnlineReadout(const OnlineReadout&) = delete;
    OnlineReadout& operator=(const OnlineReadout&) = delete;

    std::vector<std::string> TakeLines() override;

private:
    void OnLost();
    void OnRoomList(TorvenNet::Data::Message::Response::Lobby::RoomListResponse& list);
    void OnPlayerLeft(std::shared_ptr<TorvenNet::Data::Message::PlayerLeftRoomBroadcast> message);
    void OnPlayerDropped(std::shared_ptr<TorvenNet::Data::Message::Response::DisconnectedBroadcast> message);
    void OnRoomStarted();
    void Gone(int connectionId);
    std::vector<std::string> RoomLines() const;

    int _sink = 0;
    std::mutex _mutex;
    std::vector<std::string> _pings;
    bool _connected = false;
    int _connectionId = -1;
    bool _lost = false;
    // Lines heard from events, in order, until the next look.
    std::vector<std::string> _heard;
    std::vector<std::string> _room;
};

}  // namespace content::play
