#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The map's mode as the script runner shows it: "Map: <mode>" at each change while a map screen is in the
// scene (the driving minimap, the full map, the menu map); nothing where there is none.
class MapReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    std::string _shown;
};

}  // namespace content::play
