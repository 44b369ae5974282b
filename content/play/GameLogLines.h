#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content::play {

// The game's own log lines (the main thread's), written while it lives, whether or not the game's log is on;
// only those `keep` accepts, when one is given. Other threads (the backend's worker) log meanwhile too, and a
// line from one of them may reach the sink after its removal, so what the sink touches is shared with it.
class GameLogLines {
public:
    explicit GameLogLines(std::function<bool(const std::string&)> keep = {});
    ~GameLogLines();
    GameLogLines(const GameLogLines&) = delete;
    GameLogLines& operator=(const GameLogLines&) = delete;

    // The lines kept since the last call.
    std::vector<std::string> Take();

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
    int _sink = 0;
};

}  // namespace content::play
