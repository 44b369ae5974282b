#pragma once

#include <string>
#include <vector>

#include "content/play/GameLogLines.h"
#include "content/play/Readout.h"

namespace content::play {

// What a tap on a map picture picked and what it opened, as the script runner shows it: "Map pick: CityName
// <city>" for a first-garage marker, "Map pick: FreeTravelName <city>" for a fast-travel label (from the pick's
// own log lines), "City pop-up: <city>" when the free-drive map's city pop-up opens, and "Route drawn: <n>
// points, <length> m" whenever the navigation draws a route.
class MapPickReadout : public Readout {
public:
    MapPickReadout();

    std::vector<std::string> TakeLines() override;

private:
    GameLogLines _picks;
    bool _popUpShown = false;
    std::size_t _routeShown = 0;
};

}  // namespace content::play
