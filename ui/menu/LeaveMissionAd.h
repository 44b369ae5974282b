#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
}

namespace Jov {

// The give-up pop-ups' leave-mission video: only its own placement, watched to its reward, gives the mission
// up, and the placement the backend client holds is the one they offer.
class LeaveMissionAd {
public:
    LeaveMissionAd() = delete;

    // Announces the rewarded give-up when the closed video is the leave-mission one and was rewarded.
    static void OnRewardedVideoAdClosed(const MAVO3::Server::Domain::Models::AdPlacementData& placement);
    // The backend client's leave-mission placement; empty without one.
    static MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> ReadyPlacement();
};

}  // namespace Jov
