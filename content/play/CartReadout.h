#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"

namespace content::play {

// The customisation cart as the script runner shows it, read from the cart's own texts while it is on screen:
//   "Cart: <name>, <price>" for each row shown, top down ("Cart: <name>" for a part the player owns),
//   "Cart: empty" when no row is shown,
//   "Cart totals: cash <text>, diamonds <text>",
// each time they change; and after a confirmed change has been answered, the balances and the parts the
// backend fitted ("Balances: ...", "Fitted: ..."). Lives across scene loads with the runner.
class CartReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

    // What the cart shows now; empty while it is not on screen.
    static std::vector<std::string> CartLines();

private:
    void OnAnswered();

    std::vector<std::string> _lines;
    std::vector<std::string> _shown;
    std::vector<std::string> _answerShown;
    bool _confirmed = false;
    Jov::EventHooks _bus;
};

}  // namespace content::play
