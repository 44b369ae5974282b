#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "models/content/AchievementType.h"

namespace content::play {

// The achievements a player reaches, as the script runner prints them: "Achievement reached: <type>" each
// time one is raised. Lives across scene loads with the runner.
class AchievementReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

private:
    void OnCompleted(MAVO3::Server::Domain::Models::AchievementType type);

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
};

}  // namespace content::play
