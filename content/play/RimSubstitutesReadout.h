#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Ref.h"

namespace Jov {
class VehicleController;
}

namespace content::play {

// The cheap rims of the lowest graphics quality on the player's truck, once per truck:
// "Rim substitutes: 2 photographs, 4 quads".
class RimSubstitutesReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    engine::Ref<Jov::VehicleController> _told;
};

}  // namespace content::play
