#pragma once

#include <utility>

#include "models/Nullable.h"
#include "models/profile/AdState.h"
#include "models/profile/AdType.h"

namespace MAVO3::Server::Domain::Models {

// A rewarded-ad placement, built by the ad part from the backend's placements and carried by the ad events; held in
// memory only.
struct AdPlacementData {
    AdPlacementData(int index, Text placementName, Text placementId, Text rewardId, Text rewardName,
                    Models::AdType adType)
        : Index(index),
          PlacementName(std::move(placementName)),
          PlacementId(std::move(placementId)),
          RewardId(std::move(rewardId)),
          RewardName(std::move(rewardName)),
          AdType(adType) {}

    int Index = 0;  // watch-to-earn slot 0 to 3 taken from the placement name; 0 for others
    Text PlacementName = "";
    Text PlacementId = "";
    Text RewardId = "";
    Text RewardName = "";
    Models::AdState AdState = Models::AdState::Passed;
    Models::AdType AdType = Models::AdType::None;
};

}  // namespace MAVO3::Server::Domain::Models
