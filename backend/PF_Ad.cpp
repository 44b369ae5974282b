/*
 * Keeps the ad placements the backend offers and carries the reward for a watched ad into the
 * local caches. Init asks for the placements, and the answer fills the watch-to-earn ladder, the
 * lucky-wheel record and the pro-pack record. RewardAdActivity claims a reward; ApplyReward then
 * updates currencies, inventory and profile from the answer before it raises the reward event.
 * Refresh finally re-reads the placement for the kinds that are offered again. The placement and
 * reward callbacks hold `this`, so the object must outlive its requests.
 */
#include "backend/PF_Ad.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using namespace platform::backend;

namespace {

// The position in this array is the ladder index, used in both directions: WatchToEarnIndexOf goes
// from name to index, RefreshNameOf from index to name. Reordering the names changes the order of
// the ladder.
constexpr std::array<const char*, 4> kWatchToEarnNames = {"watch_earn_0_android", "watch_earn_1_android",
                                                           "watch_earn_2_android", "watch_earn_3_android"};
constexpr const char* kLuckyWheelName = "lucky_wheel_android";
constexpr const char* kProPackName = "pro_pack_android";

constexpr const char* kTruckClass = "Truck";

// The ladder slot a watch-to-earn placement name stands for.
std::optional<int> WatchToEarnIndexOf(const std::string& placementName) {
    for (std::size_t index = 0; index < kWatchToEarnNames.size(); ++index)
        if (placementName == kWatchToEarnNames[index]) return static_cast<int>(index);
    // MapWatchToEarnAdPlacements relies on the empty result to pass over placements of other
    // kinds.
    return std::nullopt;
}

// The placement re-read after a reward of that kind; none for the kinds that are never offered again.
std::optional<std::string> RefreshNameOf(const M::AdPlacementData& placement) {
    switch (placement.AdType) {
        case M::AdType::WatchToEarn:
            // The record can come from a caller, so its index is checked before it is used on the
            // array; -1 or 4 refreshes nothing.
            if (placement.Index >= 0 && placement.Index < static_cast<int>(kWatchToEarnNames.size()))
                return kWatchToEarnNames[static_cast<std::size_t>(placement.Index)];
            return std::nullopt;
        case M::AdType::LuckyWheel: return kLuckyWheelName;
        case M::AdType::DailyLoginReward: return "daily_reward_android";
        case M::AdType::Hunger: return "hunger_android";
        case M::AdType::Sleep: return "sleep_android";
        case M::AdType::Toilet: return "toilet_android";
        case M::AdType::Fuel: return "fuel_android";
        case M::AdType::LeaveMission: return "leave_mission_android";
        // The pro pack ends up here, so claiming it starts no new read.
        default: return std::nullopt;
    }
}

M::Shared<M::AdPlacementData> RecordOf(const AdPlacementDetails& details, int index, M::AdType adType) {
    return std::make_shared<M::AdPlacementData>(index, details.PlacementName, details.PlacementId, details.RewardId,
                                                details.RewardName, adType);
}

// Narrows a 64-bit amount to the int the balances use; 3,000,000,000 becomes 2,147,483,647 instead
// of wrapping to a negative number.
int ClampToInt(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The failure handler of all three requests here. It logs and raises the service error without a
// retry, so a failed start-up read does not set the ready flag.
void ReportFailure(const PlayFabError& error) {
    engine::Log::Error("error: " + error.Report());
    PF::Frame::RaiseServiceError(error);
}

}  // namespace

// Falls back to the global client when Init has not stored one. The result can still be null, so
// callers check it.
PlayFabManager* PF_Ad::Owner() const { return playFabManager ? playFabManager : PlayFabManager::Instance.get(); }

void PF_Ad::Init(PlayFabManager* pm) {
    playFabManager = pm;
    GetAllAdPlacements();
}

// Passing no name also selects the start-up path in ReadPlacements, whoever the caller is.
void PF_Ad::GetAllAdPlacements() { ReadPlacements(std::nullopt); }

// The start-up maps the pro pack before the lucky wheel and becomes ready; a refresh maps the lucky wheel
// first and leaves the ready flag as it is.
void PF_Ad::ReadPlacements(const std::optional<std::string>& placementName) {
    GetAdPlacementsRequest request;
    request.AppId = kAppId;
    request.PlacementName = placementName;
    const bool atStartUp = !placementName;
    PlayFabClientAPI::GetAdPlacements(
        request,
        [this, atStartUp](const GetAdPlacementsResult& result) {
            engine::Log::Info("GetAdPlacements: " + Json(result).dump());
            // Replaced as a whole by each answer, including the answer to a read for one name. The
            // mapped records below are merged instead, so they outlast such a read.
            AdPlacements = result.Placements;
            MapWatchToEarnAdPlacements(AdPlacements);
            if (atStartUp) {
                MapProPackStartAdPlacement(AdPlacements);
                MapLuckyWheelAdPlacement(AdPlacements);
                // Set last, once all three kinds of record have been mapped.
                _isInitialized = true;
            } else {
                MapLuckyWheelAdPlacement(AdPlacements);
                MapProPackStartAdPlacement(AdPlacements);
            }
        },
        ReportFailure);
}

// Only informs the backend and logs the answer; no cached state changes, and the reward itself is
// claimed through RewardAdActivity.
void PF_Ad::ReportAdActivity(AdActivity adActivity, const M::AdPlacementData& adPlacementData) {
    ReportAdActivityRequest request;
    request.Activity = adActivity;
    request.PlacementId = adPlacementData.PlacementId.value_or("");
    request.RewardId = adPlacementData.RewardId.value_or("");
    PlayFabClientAPI::ReportAdActivity(
        request, [](const ReportAdActivityResult& result) { engine::Log::Info("ReportAdActivity: " + Json(result).dump()); },
        ReportFailure);
}

void PF_Ad::RewardAdActivity(const M::AdPlacementData& rewardAdPlacementData) {
    PlayFabManager* pm = Owner();
    // A player who already has the bundle's truck skips the claim: the reward event and the
    // refresh follow as usual, but nothing is granted. Without a manager ownership cannot be
    // looked up, and the claim is sent.
    if (rewardAdPlacementData.RewardName == kSpecialBundleRewardName && pm) {
        const auto& trucks = pm->pfInventory.truckList;
        const bool owned = std::any_of(trucks.begin(), trucks.end(), [](const auto& truck) {
            return truck && truck->ItemId == kSpecialBundleTruckItemId;
        });
        if (owned) {
            // Listeners get this copy, so the refresh below still works from the record as the
            // caller gave it.
            M::AdPlacementData told = rewardAdPlacementData;
            Events::PlayFab::OnRewardAd.Call(told);
            Refresh(rewardAdPlacementData);
            return;
        }
    }
    RewardAdActivityRequest request;
    request.PlacementId = rewardAdPlacementData.PlacementId.value_or("");
    request.RewardId = rewardAdPlacementData.RewardId.value_or("");
    // The record is the caller's and may change before the answer: the claim keeps its own copy.
    PlayFabClientAPI::RewardAdActivity(
        request,
        [this, placement = rewardAdPlacementData](const RewardAdActivityResult& result) { ApplyReward(placement, result); },
        ReportFailure);
}

// Takes the placement by value because it may be swapped for the listed record. The order matters:
// balances and inventory come first, then the profile, and OnRewardAd after them, so its listeners
// find the caches already updated.
void PF_Ad::ApplyReward(M::AdPlacementData placement, const RewardAdActivityResult& result) {
    if (placement.AdType == M::AdType::WatchToEarn && watchToEarnAdData.adPlacementDataList) {
        // The listed record carries the ladder index; a placement no longer listed goes on as it was given.
        for (const auto& listed : *watchToEarnAdData.adPlacementDataList) {
            if (listed && listed->PlacementName == placement.PlacementName) {
                // The refresh at the end needs the right index. A claim made with index 0 for
                // "watch_earn_2_android" goes on with the listed index 2 and so re-reads its own
                // placement, not the first one.
                placement = *listed;
                break;
            }
        }
    }
    if (result.GrantedCurrencies) {
        M::OrderedMap<int> granted;
        for (const auto& [code, amount] : result.GrantedCurrencies->entries) granted.Set(code, ClampToInt(amount));
        AddVirtualCurrency(granted);
    }
    if (result.GrantedItems) {
        const GrantedItems& items = *result.GrantedItems;
        // Only the first granted item is tried as a currency bundle; the steps below take the
        // whole list.
        if (!items.empty()) AddBundle(items.front().ItemId);
        // The inventory and profile learn of the items before a truck among them is selected in
        // the next step.
        InventoryChanged(items);
        SetDefaultCustomData(items);
        OnInventoryChanged(items);
        // Raised once per answer that carries an item list, even an empty one, while the showroom
        // event is raised per truck.
        Events::PlayFab::OnRewardAdInventoryChanged.Call();
    }
    if (PlayFabManager* pm = Owner()) {
        if (placement.AdType == M::AdType::LuckyWheel) pm->pfAchievement.LuckyWheelSpun();
        pm->pfProfile.OnRewardAd(placement);
    }
    Events::PlayFab::OnRewardAd.Call(placement);
    Refresh(placement);
    engine::Log::Info("RewardAdActivity: " + Json(result).dump());
}

void PF_Ad::Refresh(const M::AdPlacementData& adPlacementData) {
    if (const auto name = RefreshNameOf(adPlacementData)) ReadPlacements(*name);
}

// Merges into the ladder rather than rebuilding it, because a refresh asks for one placement and
// the others must stay. With slots 0 to 3 held, new details for slot 2 remove its old record, go
// on at the end and are sorted back into third place.
void PF_Ad::MapWatchToEarnAdPlacements(const Placements& placements) {
    if (!watchToEarnAdData.adPlacementDataList) watchToEarnAdData.adPlacementDataList.emplace();
    auto& list = *watchToEarnAdData.adPlacementDataList;
    for (const AdPlacementDetails& details : placements) {
        const auto index = WatchToEarnIndexOf(details.PlacementName);
        if (!index) continue;
        const auto same = std::find_if(list.begin(), list.end(), [&](const auto& held) {
            return held && held->PlacementId == details.PlacementId;
        });
        // The new details replace the held record, reward id included; without this each refresh
        // would add a duplicate.
        if (same != list.end()) list.erase(same);
        list.push_back(RecordOf(details, *index, M::AdType::WatchToEarn));
    }
    // Records of equal index keep their order, and a null record sorts as index 0.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return (a ? a->Index : 0) < (b ? b->Index : 0);
    });
    Events::PlayFab::WatchToEarnAdReady.Call();
}

// Keeps the held record when the answer does not name the pro pack, so a read for another
// placement does not clear it; if it is named twice, the later one wins. No ready event is raised
// for this kind.
void PF_Ad::MapProPackStartAdPlacement(const Placements& placements) {
    for (const AdPlacementDetails& details : placements)
        if (details.PlacementName == kProPackName) proPackData = RecordOf(details, 0, M::AdType::ProPack);
}

void PF_Ad::MapLuckyWheelAdPlacement(const Placements& placements) {
    for (const AdPlacementDetails& details : placements)
        if (details.PlacementName == kLuckyWheelName) luckyWheelAdData = RecordOf(details, 0, M::AdType::LuckyWheel);
    // Raised after each read, also when the answer held no lucky wheel and the record stayed as it
    // was.
    Events::PlayFab::LuckyWheelAdReady.Call();
}

void PF_Ad::AddVirtualCurrency(const M::OrderedMap<int>& vc) {
    engine::Log::Info("AddVirtualCurrency: " + std::to_string(vc.size()));
    M::InventoryVirtualCurrency added;
    for (const auto& [code, amount] : vc) {
        engine::Log::Info("MapVirtualCurrency: " + code + " " + std::to_string(amount));
        // Other codes are logged but change no balance. A grant of CM 500 and DM 3 adds 500 to the
        // cash count and 3 to the diamond count.
        if (code == "CM") added.CashCount = amount;
        else if (code == "DM") added.DiamondCount = amount;
        else if (code == "TC") added.TruckCoinCount = amount;
    }
    if (PlayFabManager* pm = Owner()) {
        auto& balances = pm->pfInventory.virtualCurrency;
        // The sum below reads through this pointer, so a missing record is created first. An
        // existing one is updated in place, and whoever shares it sees the new balance.
        if (!balances) balances = std::make_shared<M::InventoryVirtualCurrency>();
        *balances = *balances + added;
    }
    Events::PlayFab::OnVirtualCurrencyChanged.Call();
}

// Credits the currency of a catalogue bundle. The item's class picks the balance and the first
// currency entry gives the amount; the entry's own code is not looked at. A "Diamond" item whose
// first entry is 50 adds 50 diamonds.
void PF_Ad::AddBundle(const std::string& itemId) {
    PlayFabManager* pm = Owner();
    const CatalogItem* item = pm ? pm->pfEconomy.FindCatalogItem(itemId) : nullptr;
    if (item && item->Bundle && !item->Bundle->Currencies.entries.empty()) {
        const int amount = ClampToInt(item->Bundle->Currencies.entries.front().second);
        M::InventoryVirtualCurrency added;
        if (item->ItemClass == "Cash") added.CashCount = amount;
        else if (item->ItemClass == "Diamond") added.DiamondCount = amount;
        else if (item->ItemClass == "TruckCoin") added.TruckCoinCount = amount;
        auto& balances = pm->pfInventory.virtualCurrency;
        if (!balances) balances = std::make_shared<M::InventoryVirtualCurrency>();
        *balances = *balances + added;
    }
    // Raised even when the item is not in the catalogue or has no currencies and the balances
    // stayed the same.
    Events::PlayFab::OnVirtualCurrencyChanged.Call();
}

void PF_Ad::InventoryChanged(const GrantedItems& grantedItemList) {
    PlayFabManager* pm = Owner();
    if (!pm) return;
    pm->pfInventory.MapInventoryGranted(grantedItemList);
    std::vector<GrantedRewardItem> granted;
    // The profile is given just the catalogue id and the instance id of each item.
    for (const AdRewardItemGranted& item : grantedItemList) granted.push_back({item.ItemId, item.ItemInstanceId});
    pm->pfProfile.MapSelectedGranted(granted);
}

void PF_Ad::SetDefaultCustomData(const GrantedItems& grantedItemList) {
    PlayFabManager* pm = Owner();
    if (!pm) return;
    for (const AdRewardItemGranted& item : grantedItemList) {
        const CatalogItem* catalogued = pm->pfEconomy.FindCatalogItem(item.ItemId);
        // Items the catalogue does not know are passed over together with those that are not
        // trucks.
        if (!catalogued || catalogued->ItemClass != kTruckClass) continue;
        // The instance id stands for the one truck just granted and the catalogue id for its type;
        // the default data is started with both. When several trucks are granted, each is selected
        // in turn.
        pm->pfProfile.MyTrucksSelected(item.ItemInstanceId);
        PF::Azure_Economy::TruckDefaultData::Run(item.ItemInstanceId, item.ItemId);
        pm->pfAzure.ProfileNews("news_purchase_truck_title", "news_purchase_truck_message", "news_purchase_truck_sender");
    }
}

// One event per granted truck: two trucks raise two, and a grant without trucks raises none.
void PF_Ad::OnInventoryChanged(const GrantedItems& grantedItemList) {
    PlayFabManager* pm = Owner();
    if (!pm) return;
    for (const AdRewardItemGranted& item : grantedItemList) {
        const CatalogItem* catalogued = pm->pfEconomy.FindCatalogItem(item.ItemId);
        if (catalogued && catalogued->ItemClass == kTruckClass) Events::PlayFab::OnShowroomInventoryChanged.Call();
    }
}

// Searches the ladder first, then the lucky wheel and the pro pack, and returns the cached record
// itself, so changes made through it show here. AdPlacements is not searched, so a placement of
// another kind gives null even when the backend listed it.
M::Shared<M::AdPlacementData> PF_Ad::FindPlacement(const std::string& placementName) const {
    if (watchToEarnAdData.adPlacementDataList)
        for (const auto& listed : *watchToEarnAdData.adPlacementDataList)
            if (listed && listed->PlacementName == placementName) return listed;
    for (const auto& record : {luckyWheelAdData, proPackData})
        if (record && record->PlacementName == placementName) return record;
    return nullptr;
}

// Goes through the same records in the same order as FindPlacement; a record without a name adds
// an empty string.
std::vector<std::string> PF_Ad::PlacementNames() const {
    std::vector<std::string> names;
    if (watchToEarnAdData.adPlacementDataList)
        for (const auto& listed : *watchToEarnAdData.adPlacementDataList)
            if (listed) names.push_back(listed->PlacementName.value_or(""));
    for (const auto& record : {luckyWheelAdData, proPackData})
        if (record) names.push_back(record->PlacementName.value_or(""));
    return names;
}

int PF_Ad::WatchToEarnCount() const {
    // Zero until the first answer has created the list.
    return watchToEarnAdData.adPlacementDataList ? static_cast<int>(watchToEarnAdData.adPlacementDataList->size()) : 0;
}

}  // namespace Jov
