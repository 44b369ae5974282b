#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Component.h"

namespace content::play {

// The menu's top bar and truck card as the script runner shows them. Lives across scene loads with the runner.
class MenuReadout : public engine::Component, public Readout {
public:
    // "Top bar: <name>, level <n>, <experience>, cash <n>, diamonds <n>" once a menu visit, when the bar is
    // filled, and
    // "Truck card: <item id>, <price>, locked|owned" each time the arrows bring another truck or the truck shown
    // changes hands (a purchase from the card), that one followed by
    // "Top bar balances: cash <n>, diamonds <n>"; nothing outside the menu.
    std::vector<std::string> TakeLines() override;

private:
    bool _topBarPrinted = false;
    int _cardIndex = -1;
    bool _cardLocked = false;
    const void* _menu = nullptr;
};

}  // namespace content::play
