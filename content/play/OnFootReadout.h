#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The player getting out and back in: "On foot" once the walker stands beside the truck, "In the truck" once
// the player sits in the cab again, each followed by the balances; and "Event: <name>" for what the walker's
// triggers raise.
class OnFootReadout : public Readout {
public:
    OnFootReadout();
    ~OnFootReadout() override;
    std::vector<std::string> TakeLines() override;

private:
    std::string _told;
    std::vector<std::string> _events;
    struct Hooks;
    Hooks* _hooks;
};

}  // namespace content::play
