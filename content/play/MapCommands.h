#pragma once

#include <functional>
#include <string>

namespace content::play {

// The map screens as a script reaches them. Each returns why it did nothing (an empty text when it did).
class MapCommands {
public:
    // Nothing in a player's game opens the first-garage map or the free-drive map, so only a developer build
    // opens them, raising the event that shows that map: "first-garage" or "free-drive".
    static std::string OpenMap(const std::string& which);
    // A short touch on the shown map picture where the map-world object of that name lies, one frame down, as a
    // finger's tap; `frame` runs one frame and says whether the game goes on. It fails naming what the map
    // camera's pick hit instead, or that it hit nothing.
    static std::string TapMap(const std::string& name, const std::function<bool()>& frame);
};

}  // namespace content::play
