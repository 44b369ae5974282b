#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Ref.h"

namespace Jov {
class MissionCompletePanel;
}  // namespace Jov

namespace content::play {

// The mission-complete screen as the script runner prints it, read from the screen's own texts and bars:
//   "Mission complete: <row>: <value>, <price>, <experience>" for each reward row as the screen comes in,
//   "Experience counted: <row> <experience>" as each row's counter ends,
//   "Level up: <level>" each time the bar rolls over to the next level,
//   "Mission complete done: levels gained <n>, level <level> (next <next>), experience <text>, bar <percent>%"
//   once the reveal has ended.
class MissionCompleteReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    static constexpr std::size_t kRows = 8;

    void Reset();

    engine::Ref<Jov::MissionCompletePanel> _panel;
    int _calls = 0;
    bool _shown = false;
    // The reveal has been seen running since the screen came in, and its end was printed.
    bool _running = false;
    bool _done = false;
    std::string _startLevel, _level;
    std::array<std::string, kRows> _experience;
};

}  // namespace content::play
