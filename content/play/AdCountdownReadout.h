#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The countdown before a drive's interstitial, as the script runner prints it: "Ad countdown: <n>" at each
// number the HUD shows, and "Ad countdown over" once it is hidden again.
class AdCountdownReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    // The number last told; empty while the countdown is hidden.
    std::string _shown;
};

}  // namespace content::play
