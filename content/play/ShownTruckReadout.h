#pragma once

#include <string>

namespace content::play {

// What the player sees of the truck on show: the part in each slot and the menu truck card's bars.
class ShownTruckReadout {
public:
    // "Parts: paint RRGGBB, rims <id> RRGGBB, console <id>, ..., bull bar <id>, interior RRGGBB, LED RRGGBB",
    // a slot without a part shown as "-"; empty while no truck is shown.
    static std::string PartsLine();
    // "Performance: <power>, <handling>, <offroad>" as the menu's truck card reads; empty without the card.
    static std::string PerformanceLine();
};

}  // namespace content::play
