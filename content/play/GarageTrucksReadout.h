#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"

namespace engine {
class PanelGroup;
}

namespace content::play {

// The company garage, the upgrade screen and the hub's stance page as the script runner shows them, read from
// their own texts, badges and arrows:
//   "Company garage: shown <item id> (<n> of <count>), selected <item id>, arrows <left>/<right>, regions <text>"
//   with ", current truck" while the badge shows, as the carousel changes; an arrow is "on" or "off";
//   "Upgrade <row>: level <n>, <price>" for each row while the upgrade screen is on show, as the rows change;
//   the price is the row's price text, "max" at the maximum, "not offered" without a next level, and
//   ", pro pack only" marks the fuel tank's badge;
//   "Stance: camber <label>, height <label>" while the stance page is on show, as its labels change;
// and after each answer of the backend to an upgrade or a stance, the balances and the selected truck's levels,
// stance and fitted parts (GarageCommands::Printout).
class GarageTrucksReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }

    std::vector<std::string> TakeLines() override;

    // The carousel's group while the company garage is on show; none otherwise.
    static engine::PanelGroup* CarouselGroup();

private:
    Jov::EventHooks _hooks;
    bool _answered = false;
    std::string _carousel;
    std::vector<std::string> _rows;
    std::string _stance;
};

}  // namespace content::play
