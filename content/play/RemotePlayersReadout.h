#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The other players of an online room as the player sees them, read from their copies in the world: once a
// second of game time "Other truck: <name> at <x>, <y>, <z>" for each other driver's truck, and "Other
// character: <name> shown" or "hidden" whenever that player's character appears or goes.
class RemotePlayersReadout : public Readout {
public:
    static constexpr double kPrintEverySeconds = 1;

    std::vector<std::string> TakeLines() override;

private:
    double _printedAt = -kPrintEverySeconds;
    // Shown or not, by connection id, as last told.
    std::map<int, bool> _characterShown;
};

}  // namespace content::play
