#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Ref.h"

namespace engine {
class PanelGroup;
}  // namespace engine

namespace content::play {

// What the script runner prints of the small screens of a drive and of the menu's pop-ups: each one as it
// comes into view ("Panel shown: RestArea"), the ticket with its texts, the penalty banner's wording and the
// welcome banner's greeting.
class DriverPanelsReadout : public Readout {
public:
    // The lines since the last call.
    std::vector<std::string> TakeLines() override;

private:
    // The panels seen showing at the last call, by label.
    std::vector<std::string> _shown;
    // Each watched panel's group, looked for again now and then while its scene is not loaded.
    std::vector<engine::Ref<engine::PanelGroup>> _groups;
    int _calls = 0;
};

}  // namespace content::play
