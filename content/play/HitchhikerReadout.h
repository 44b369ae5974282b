#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Ref.h"

namespace Jov {
class HitchhikerController;
class HitchHikingPerson;
}  // namespace Jov

namespace content::play {

// Hitchhikers as the player meets them: "Hitchhiker: <state>" each time a walking hitchhiker changes what it
// does (walk, run, enterCar, sitCar, inCar, exitCar, idle, dead), "Hitchhiker offer" or "Cab full" when the
// roadside pop-up comes up, and "Passenger seated" when the cab takes a roadside passenger and the fare job
// begins.
class HitchhikerReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    struct Seen {
        engine::Ref<Jov::HitchhikerController> hitchhiker;
        int state = 0;
    };
    std::vector<Seen> _seen;
    bool _offerShown = false;
    bool _fullShown = false;
    engine::Ref<Jov::HitchHikingPerson> _seated;
};

}  // namespace content::play
