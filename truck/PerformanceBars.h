#pragma once

#include <string>

namespace Jov {

class VehicleController;

// What the menu's three performance bars show for a controller: power, handling and offroad texts and fills.
struct PerformanceBars {
    std::string speedText;
    std::string handlingText;
    std::string offroadText;
    float speedFill = 0;
    float handlingFill = 0;
    float offroadFill = 0;

    // The offroad rating is the truck's effective one (its holder's), 0 for a truck without a holder.
    static PerformanceBars Of(const VehicleController& rcc);
};

}  // namespace Jov
