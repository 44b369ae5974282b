#pragma once

#include <string_view>

namespace Jov::Nested::TravelDeliveryPanel {

// How the player parks the trailer at the delivery point; the numbers travel in the parking events.
enum class Parkmode : int { skipParking = 0, reverseParking = 1, perpendicularParking = 2 };

constexpr std::string_view ParkmodeName(Parkmode mode) {
    switch (mode) {
        case Parkmode::skipParking: return "skipParking";
        case Parkmode::reverseParking: return "reverseParking";
        case Parkmode::perpendicularParking: return "perpendicularParking";
    }
    return "";
}

}  // namespace Jov::Nested::TravelDeliveryPanel
