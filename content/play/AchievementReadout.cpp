/*
 * Turns each achievement completed while the readout is enabled into a line of text, held until
 * TakeLines is called.
 */
#include "content/play/AchievementReadout.h"

#include <utility>

#include "core/events/groups/Achievement.h"
#include "models/json/ModelEnum.h"

namespace content::play {

namespace M = MAVO3::Server::Domain::Models;

void AchievementReadout::OnEnabled() { _hooks.Add(Jov::Events::Achievement::Completed, {this, &AchievementReadout::OnCompleted}); }

void AchievementReadout::OnDisabled() { _hooks.RemoveAll(); }

// The exchange leaves an empty list behind, so a line is handed out once.
std::vector<std::string> AchievementReadout::TakeLines() { return std::exchange(_lines, {}); }

void AchievementReadout::OnCompleted(M::AchievementType type) {
    _lines.push_back("Achievement reached: " + std::string(M::ModelEnum::Name(type)));
}

}  // namespace content::play
