#pragma once

#include <vector>

#include "platform/backend/levels/LevelWalk.h"

namespace MAVO3::Server::Domain::Models {
struct ExperienceRule;
struct JovTimeData;
struct MissionData;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// Small rules beside the profile part.
class PF_Profile_Helper {
public:
    // The player level of a total experience under the title's level rules. Each level a rule covers
    // (MinValue < level <= MaxValue, the first such rule in list order) costs that rule's Experince more than
    // the level before; levels no rule covers are passed free. Past the highest covered level the walk stops
    // there, so a total beyond the rules gives that level (its bar full); no rules give level 0. Every level
    // shown or compared in the game comes from here.
    static int ExpLevelCalculate(int totalExperience, const MAVO3::Server::Domain::Models::ExperienceRule& experienceRule);
    // The same walk with the progress inside the level where it stops (the top bar's and the profile
    // card's experience bar).
    static platform::backend::LevelProgress ExpLevelProgress(int totalExperience,
                                                             const MAVO3::Server::Domain::Models::ExperienceRule& experienceRule);
    // The title's level rules as the shared level walk reads them (absent entries left out, no negative cost).
    static std::vector<platform::backend::LevelRule> LevelRules(const MAVO3::Server::Domain::Models::ExperienceRule& experienceRule);

    // Always an empty list.
    static std::vector<MAVO3::Server::Domain::Models::MissionData> RemoveOverdueMissions(
        const std::vector<MAVO3::Server::Domain::Models::MissionData>& missions,
        const MAVO3::Server::Domain::Models::JovTimeData& time);
};

}  // namespace Jov
