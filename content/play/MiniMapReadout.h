#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The minimap frame's readouts as the script runner shows them, at each change while the frame is in the
// scene: "Minimap: temperature <0.0..0.5>, weather <icon|none>, distance <value unit|hidden>".
class MiniMapReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    std::string _shown;
};

}  // namespace content::play
