#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// What a tap on a map picture picked and what it opened, as the script runner shows it: "Map pick: CityName
// <city>" for a first-garage marker, "Map pick: FreeTravelName <city>" for a fast-travel label (from the pick's
// own log lines), "City pop-up: <city>" when the free-drive map's city pop-up opens, and "Route drawn: <n>
// points, <length> m" whenever the navigation draws a route.
class MapPickReadout : public Readout {
public:
    MapPickReadout();
    ~MapPickReadout() override;
    MapPickReadout(const MapPickReadout&) = delete;
    MapPickReadout& operator=(const MapPickReadout&) = delete;

    std::vector<std::string> TakeLines() override;

private:
    int _sink = 0;
    std::mutex _mutex;
    std::vector<std::string> _picks;
    std::thread::id _mainThread;
    bool _popUpShown = false;
    std::size_t _routeShown = 0;
};

}  // namespace content::play
