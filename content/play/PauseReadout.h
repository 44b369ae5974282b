#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"

namespace content::play {

// The game scene's pause menu as the script runner shows it. Lives across scene loads with the runner.
class PauseReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // "Pause page: <Base|General|Settings>" each time a page of the menu has come in (the same page after the
    // menu closed counts anew); "Pause settings saved: TiltSensitivity <n>, ButtonSize <n>" each time leaving the
    // menu saves the settings (other saves are not the menu's).
    std::vector<std::string> TakeLines() override;

private:
    void OnSaved();

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    std::string _page;
};

}  // namespace content::play
