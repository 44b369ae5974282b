#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The game-server connection as the script runner shows it: "Online: connecting" when the online screen
// opens a connection, "Connection id: <n>" once the server has named it, each "Ping: <n>ms", and
// "Online: lost" (the server went away) or "Online: disconnected" (the game left) when it ends.
class OnlineReadout : public Readout {
public:
    OnlineReadout();
    ~OnlineReadout() override;
    OnlineReadout(const OnlineReadout&) = delete;
    OnlineReadout& operator=(const OnlineReadout&) = delete;

    std::vector<std::string> TakeLines() override;

private:
    void OnLost();

    int _sink = 0;
    std::mutex _mutex;
    std::vector<std::string> _pings;
    bool _connected = false;
    int _connectionId = -1;
    bool _lost = false;
};

}  // namespace content::play
