#pragma once

#include "models/profile/ViolationCount.h"
#include "models/world/CityType.h"

namespace Jov::PF {

// Developer entry for trying the violation check on the running backend client; nothing in the game calls
// it. Its counts start at zero.
class Azure_Test {
public:
    static inline MAVO3::Server::Domain::Models::ViolationCount currentViolationCountData{};
    static inline MAVO3::Server::Domain::Models::ViolationCount newViolationCountData{};
    static inline MAVO3::Server::Domain::Models::CityType fastTravelCityType = MAVO3::Server::Domain::Models::CityType::None;

    // Runs the violation check from the current to the new counts; without a running client it does nothing.
    static void ViolationCheckTest();
};

}  // namespace Jov::PF
