#pragma once

#include <string>
#include <vector>

#include "gameplay/LevelPart.h"

namespace Jov {

// One level of one street-event kind in the progress table.
struct Levell {
    std::string Name;
    int Level = 0;
    std::vector<LevelPart> Parts;
};

}  // namespace Jov
