#include "content/play/AdCommands.h"

#include "backend/PlayFabManager.h"
#include "content/play/GarageCommands.h"
#include "core/events/groups/Mediation.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileWatchToEarn.h"

namespace content::play {

namespace M = MAVO3::Server::Domain::Models;

std::string AdCommands::WatchAd(const std::string& placementName) {
    Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
    if (!backend) return "there is no backend client";
    const auto placement = backend->pfAd.FindPlacement(placementName);
    if (!placement) {
        std::string held;
        for (const std::string& name : backend->pfAd.PlacementNames()) held += (held.empty() ? "" : ", ") + name;
        return "no ad placement \"" + placementName + "\"; the ad part holds: " + (held.empty() ? "none" : held);
    }
    // The ad module marks the record it was handed once the video has granted its reward.
    placement->AdState = M::AdState::Rewarded;
    Jov::Events::Mediation::OnRewardedVideoAdRewarded.Call(*placement);
    return "";
}

std::vector<std::string> AdCommands::Printout() {
    std::vector<std::string> lines;
    if (std::string balances = GarageCommands::BalancesLine(); !balances.empty()) lines.push_back(std::move(balances));
    Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
    const auto& profileAd = backend ? backend->pfProfile.profileAd : nullptr;
    if (profileAd && profileAd->profileWatchToEarn) {
        const M::ProfileWatchToEarn& watch = *profileAd->profileWatchToEarn;
        lines.push_back("Watch to earn: next index " + std::to_string(watch.AvailableIndex) + ", last rewarded " +
                        watch.LastRewardedPlacementName.value_or(""));
    }
    return lines;
}

}  // namespace content::play
