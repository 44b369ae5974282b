#pragma once

namespace Jov {

// One part of a level of a street-event kind in the progress table.
struct LevelPart {
    int Part = 0;
    bool IsCompleted = false;
};

}  // namespace Jov
