#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/PF_Part.h"
#include "models/Nullable.h"
#include "models/OrderedMap.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/WatchToEarnAdData.h"
#include "platform/backend/sdk/ClientModels.h"

namespace Jov {

// The backend's rewarded-ad placements and the rewards they grant. At start-up it reads the placements and
// keeps the watch-to-earn ladder, the lucky-wheel and the pro-pack placements as records the ad screens hand
// to the ad module; the ad's stages are reported back, a granted reward is claimed and applied to the cached
// inventory, and the placement is read again so its record shows the next reward.
class PF_Ad : public PF_Part {
public:
    using Placements = std::vector<platform::backend::AdPlacementDetails>;
    using GrantedItems = std::vector<platform::backend::AdRewardItemGranted>;

    // The app the placements belong to: the product code and the platform.
    static constexpr const char* kAppId = "MAVO3-Android";
    // A reward that bundles a truck: when the player owns that truck already, the reward is not claimed.
    static constexpr const char* kSpecialBundleRewardName = "truck_mercedes_axor_formula_010_bundle";
    static constexpr const char* kSpecialBundleTruckItemId = "truck_mercedes_axor_formula_010";

    // Stores the owner and reads every placement; the part is ready once the answer is mapped. A failed
    // read leaves it not ready, so the backend start-up waits.
    void Init(PlayFabManager* pm);

    void GetAllAdPlacements();
    void ReportAdActivity(platform::backend::AdActivity adActivity,
                          const MAVO3::Server::Domain::Models::AdPlacementData& adPlacementData);
    // Claims the reward of a watched ad and applies what the backend granted.
    void RewardAdActivity(const MAVO3::Server::Domain::Models::AdPlacementData& rewardAdPlacementData);
    // Reads the one placement the record stands for again; placements that are never re-offered send nothing.
    void Refresh(const MAVO3::Server::Domain::Models::AdPlacementData& adPlacementData);

    void MapWatchToEarnAdPlacements(const Placements& placements);
    void MapProPackStartAdPlacement(const Placements& placements);
    void MapLuckyWheelAdPlacement(const Placements& placements);

    // The reward steps, in the order a claim's answer runs them.
    void AddVirtualCurrency(const MAVO3::Server::Domain::Models::OrderedMap<int>& vc);
    void AddBundle(const std::string& itemId);
    void InventoryChanged(const GrantedItems& grantedItemList);
    void SetDefaultCustomData(const GrantedItems& grantedItemList);
    void OnInventoryChanged(const GrantedItems& grantedItemList);

    // The placement the part holds under that name (watch-to-earn, lucky wheel or pro pack), or none.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> FindPlacement(
        const std::string& placementName) const;
    // The names of the placements the part holds, in the order FindPlacement looks.
    std::vector<std::string> PlacementNames() const;
    // How many watch-to-earn placements are held; the ladder's next index wraps round at this number.
    int WatchToEarnCount() const;

    MAVO3::Server::Domain::Models::WatchToEarnAdData watchToEarnAdData;
    // The records below are absent until a placement of their name has been read.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> dailyRewardClaimAdData;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> luckyWheelAdData;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> proPackData;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> hungerAdData;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> sleepAdData;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> toiletAdData;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> fuelAdData;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> leaveMissionAdData;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::AdPlacementData> missionCompleteData;
    // The placements of the last answer, as received.
    Placements AdPlacements;

private:
    PlayFabManager* Owner() const;
    // Reads every placement (none named: the start-up read) or the named one, and maps the answer.
    void ReadPlacements(const std::optional<std::string>& placementName);
    void ApplyReward(MAVO3::Server::Domain::Models::AdPlacementData placement,
                     const platform::backend::RewardAdActivityResult& result);
};

}  // namespace Jov
