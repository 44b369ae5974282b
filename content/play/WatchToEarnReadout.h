#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The watch-to-earn screen as the script runner prints it, read from the screen's slots and texts. Once the
// screen has come in, and at each change while it is up, the ladder:
//   "Watch to earn: 0 collected, 1 collected, 2 available, 3 locked"
// once per opening, while the countdown shows: "Watch to earn resets in <hh:mm:ss>"; and each time the
// congratulations pop-up has come in: "Congratulations: <reward>". While it is up, the top bar's balances
// above it, once and at each change: "Top bar balances: cash <n>, diamonds <n>".
class WatchToEarnReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    std::string _ladder;
    std::string _balances;
    bool _countdownTold = false;
    bool _congratulationsShown = false;
};

}  // namespace content::play
