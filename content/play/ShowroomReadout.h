#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The showroom screen as the script runner shows it, while it is open: each truck it shows, read from the
// screen's own parts, as
//   "Showroom truck: <item id>, <price>" for one the player can buy here,
//   "Showroom truck: <item id>, owned", "Showroom truck: <item id>, daily login prize" or
//   "Showroom truck: <item id>, not for sale",
// and again when what it shows of the same truck changes (bought, say).
class ShowroomReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    std::string _shown;
};

}  // namespace content::play
