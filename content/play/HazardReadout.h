#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Ref.h"

namespace Jov {
class Lightning;
class Tornado;
}  // namespace Jov

namespace content::play {

// The storm as the player on a drive meets it: "Lightning strike" for each bolt within sight of the truck, and
// "Tornado: <n> m" once, when the funnel first comes within 300 m of it.
class HazardReadout : public Readout {
public:
    static constexpr float kSightDistance = 1000;
    static constexpr float kTornadoWarning = 300;

    std::vector<std::string> TakeLines() override;

private:
    std::vector<engine::Ref<Jov::Lightning>> _boltsSeen;
    engine::Ref<Jov::Tornado> _tornadoTold;
};

}  // namespace content::play
