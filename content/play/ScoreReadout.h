#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Ref.h"

namespace Jov {
class UIManagerGamePlay;
}

namespace content::play {

// The gameplay UI's score pop-up and banners as the script runner prints them: "Score: <grade> <length>" as the
// pop-up comes in and at each new grade, "Best jump banner" and "Best drift banner" as they come in, "Cash
// counter: +<total>" at each new total; once the picked-up cash has gone out, "Cash balance: <cash>" when the
// backend's answer has changed the cached balance.
class ScoreReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    engine::Ref<Jov::UIManagerGamePlay> _ui;
    std::string _grade;
    std::string _cashCounter;
    bool _bestJump = false;
    bool _bestDrift = false;
    int _pendingCash = 0;
    // The cached cash balance when a batch went out; -1 while none is awaited.
    int _cashWhenSent = -1;
};

}  // namespace content::play
