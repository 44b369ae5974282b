#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Component.h"

namespace content::play {

// What a street event shows, as the script runner prints it, each when it comes up: "Event card: <title>,
// reward <cash>", "Countdown: 3" to "Countdown: GO!", the time trial's timer once a second ("Timer:
// 00:04:00"), "Event finished" and "Event reward: <cash>" once counted, "Event failed" and "Event failure
// buttons shown" once they take touches. Lives across scene loads with the runner.
class StreetEventReadout : public engine::Component, public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    void Read();

    std::vector<std::string> _lines;
    bool _card = false, _finished = false, _rewarded = false, _failed = false, _failureButtons = false;
    std::string _countdown, _timerSecond;
};

}  // namespace content::play
