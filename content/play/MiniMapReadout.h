#pragma once

#include <string>
#include <vector>

namespace content::play {

// The minimap frame's readouts as the script runner shows them, at each change while the frame is in the
// scene: "Minimap: temperature <0.0..0.5>, weather <icon|none>, distance <value unit|hidden>".
class MiniMapReadout {
public:
    std::vector<std::string> TakeLines();

private:
    std::string _shown;
};

}  // namespace content::play
