#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "tutorial/TutorialLocalState.h"

namespace content::play {

// The tutorial as the script runner shows it, read from its screens each look: "Tutorial hint: <hint> shown"
// once a hint of profile creation starts to show and "... hidden" once it is gone again, "Tutorial pulse:
// <button>" once a button starts to pulse with its shine, and "Tutorial step: <step>" each time the step shown
// changes.
class TutorialReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    void LookAtHints(std::vector<std::string>& lines);
    void LookAtPulses(std::vector<std::string>& lines);

    std::map<std::string, bool> _hintShown;
    std::map<std::string, bool> _pulsing;
    Jov::TutorialLocalState _step = Jov::TutorialLocalState::None;
};

}  // namespace content::play
