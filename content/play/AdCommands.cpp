/*
 * Turns the script runner's ad commands into the requests the game raises for its ads, and reads
 * back what the profile holds afterwards. WatchAd looks the placement up in the backend's ad part
 * and lets its ad type pick the request, so its empty return means the ad was asked for, not that
 * it was watched. AdAnswer sets how the ad network replies and has to come before the request it
 * should affect.
 */
#include "content/play/AdCommands.h"

#include "backend/PlayFabManager.h"
#include "content/play/GarageCommands.h"
#include "core/events/groups/UICommon.h"
#include "engine/Runtime.h"
#include "liveops/MediationManager.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "platform/ads/AdMediation.h"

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
    // Only the watch-to-earn request carries the placement's index; the lucky wheel and the pro
    // pack are asked for without naming a placement.
    switch (placement->AdType) {
        case M::AdType::WatchToEarn: Jov::Events::UICommon::WatchToEarn.Call(placement->Index); break;
        case M::AdType::LuckyWheel: Jov::Events::UICommon::LuckyWheelVideo.Call(); break;
        case M::AdType::ProPack:
            if (!Jov::MediationManager::Instance) return "there are no ad rules to ask for the pro pack's video";
            Jov::MediationManager::Instance->ProPackStartVideo();
            break;
        default: return "no screen asks for the ad of the placement \"" + placementName + "\"";
    }
    return "";
}

void AdCommands::AdAnswer(const std::string& answer) {
    using platform::ads::AdKind;
    auto& network = engine::Runtime::Current().System<platform::ads::AdMediation>();
    // An answer that is neither "nofill" nor "skip" acts as "watch": both kinds fill again and no
    // skip is asked for.
    const bool fill = answer != "nofill";
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        network.SetNoFill(kind, !fill);
        // Refusing new requests would leave an ad that is already loaded ready to show, so that
        // one is dropped as well.
        if (!fill) network.ExpireLoadedAd(kind);
    }
    if (answer == "skip") network.SkipNextReward();
}

std::vector<std::string> AdCommands::Printout() {
    std::vector<std::string> lines;
    if (std::string balances = GarageCommands::BalancesLine(); !balances.empty()) lines.push_back(std::move(balances));
    Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
    // Stays null without a backend, which leaves the watch-to-earn line out instead of failing.
    const auto& profileAd = backend ? backend->pfProfile.profileAd : nullptr;
    if (profileAd && profileAd->profileWatchToEarn) {
        const M::ProfileWatchToEarn& watch = *profileAd->profileWatchToEarn;
        lines.push_back("Watch to earn: next index " + std::to_string(watch.AvailableIndex) + ", last rewarded " +
                        watch.LastRewardedPlacementName.value_or(""));
    }
    return lines;
}

}  // namespace content::play
