#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"

namespace content::play {

// The privacy choices as the script runner prints them: "Age gate: restricted" or "Age gate: not restricted"
// as the age question's answer goes to the ad network, and "Consent: given" or "Consent: withdrawn" as the
// consent screen shows the choice, when it opens and at each press of its switch. Lives across scene loads
// with the runner.
class ConsentReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }

    std::vector<std::string> TakeLines() override;

private:
    // The age question is answered as it hands on to the login screen.
    void OnShowLoginPanel();

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    // The choice the consent screen showed last; empty while it is closed.
    std::string _consent;
};

}  // namespace content::play
