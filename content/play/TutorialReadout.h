#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "tutorial/TutorialLocalState.h"

namespace engine {
class Button;
}

namespace content::play {

// The tutorial as the script runner shows it, read from its screens each look: "Tutorial hint: <hint> shown"
// once a hint of profile creation starts to show and "... hidden" once it is gone again, "Tutorial pulse:
// <button>" once a button starts to pulse with its shine, and "Tutorial step: <step>" each time the step shown
// changes. It also prints "Dialogue: <headline>" each time the character dialogue box opens.
class TutorialReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

    // The button of that name ("Confirm" or "ConfirmButton") on the open character dialogue box, else on a
    // tutorial step now showing and blocking the screen beneath, else none.
    static engine::Button* ShownStepButton(const std::string& what);

private:
    void LookAtHints(std::vector<std::string>& lines);
    void LookAtPulses(std::vector<std::string>& lines);

    std::map<std::string, bool> _hintShown;
    std::map<std::string, bool> _pulsing;
    Jov::TutorialLocalState _step = Jov::TutorialLocalState::None;
    bool _dialogueOpen = false;
};

}  // namespace content::play
