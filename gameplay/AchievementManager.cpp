/*
 * Turns backend events into achievement completions. The handlers here run checks that read the
 * backend's cached data afresh, compare it with a threshold and pass a reached achievement to
 * Complete, which raises the Completed event unless the profile already lists it. No progress is
 * counted in this class, so a check can be repeated at no risk to a tally. Init must run first:
 * until then Backend() gives null and the checks end without effect, as they do while the data
 * they need is not ready.
 */
#include "gameplay/AchievementManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "backend/PF_Profile_Helper.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/Achievement.h"
#include "core/events/groups/PlayFab.h"
#include "models/content/ExperienceRule.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/inventory/InventoryAccessoryConsoleData.h"
#include "models/inventory/InventoryAccessoryWindowData.h"
#include "models/inventory/InventoryBarBullData.h"
#include "models/inventory/InventoryHornData.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryWindowTintData.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/JovNews.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileStatistics.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// How many owned parts of one kind are bound to the truck with this instance id.
template <class Part, class DataOf>
int PartsOn(const PF_Inventory::List<Part>& parts, const std::string& truckId, DataOf data) {
    // `data` names the member that holds the record, since each kind of part keeps it under a
    // different name. An empty entry, a part without a record and a part bound to no truck are not
    // counted.
    return static_cast<int>(std::count_if(parts.begin(), parts.end(), [&](const auto& part) {
        const auto* record = part ? (part.get()->*data).get() : nullptr;
        return record && record->Truck && *record->Truck == truckId;
    }));
}

// A truck counts as customised once it carries more than its factory parts of some kind. Every truck comes
// with one paint, one front-line rim, one window tint and one horn, so those count from the second.
bool IsCustomised(const PF_Inventory& inventory, const std::string& truckId) {
    // Two paints bound to the truck give 2 > 1 and settle it without looking at the other lists.
    // One paint and one horn give false, while a single console accessory is enough.
    return PartsOn(inventory.paintList, truckId, &M::InventoryPaint::inventoryPaintData) > 1 ||
           PartsOn(inventory.rimFrontLineList, truckId, &M::InventoryRimFrontLine::inventoryRimFrontLineData) > 1 ||
           PartsOn(inventory.accessoryConsoleList, truckId, &M::InventoryAccessoryConsole::inventoryAccessoryConsoleData) >= 1 ||
           PartsOn(inventory.accessoryWindowList, truckId, &M::InventoryAccessoryWindow::inventoryAccessoryWindowData) >= 1 ||
           PartsOn(inventory.windowTintList, truckId, &M::InventoryWindowTint::inventoryWindowTintData) > 1 ||
           PartsOn(inventory.barBullList, truckId, &M::InventoryBarBull::inventoryBarBullData) >= 1 ||
           PartsOn(inventory.hornList, truckId, &M::InventoryHorn::inventoryHornData) > 1;
}

}  // namespace

void AchievementManager::OnCreated() { Instance = this; }

void AchievementManager::OnEnabled() {
    namespace PlayFab = Events::PlayFab;
    // Hooks are added on every enable, so this relies on OnDisabled having removed them; otherwise
    // one event would run a handler twice.
    _hooks.Add(PlayFab::OnProfileNewsRead, {this, &AchievementManager::OnProfileNewsRead});
    _hooks.Add(PlayFab::OnRewardAd, {this, &AchievementManager::OnRewardAd});
    _hooks.Add(PlayFab::OnCustomizeInventoryChanged, {this, &AchievementManager::OnCustomizeInventoryChanged});
    _hooks.Add(PlayFab::OnVirtualCurrencyChanged, {this, &AchievementManager::OnVirtualCurrencyChanged});
    _hooks.Add(PlayFab::OnShowroomInventoryChanged, {this, &AchievementManager::OnShowroomInventoryChanged});
    _hooks.Add(PlayFab::MyTrucksUpgraded, {this, &AchievementManager::OnMyTrucksUpgraded});
    _hooks.Add(PlayFab::OnExperienceEarn, {this, &AchievementManager::OnExperienceEarn});
    _hooks.Add(PlayFab::OnEventComplete, {this, &AchievementManager::OnEventComplete});
    _hooks.Add(PlayFab::OnWashed, {this, &AchievementManager::OnWashed});
    _hooks.Add(PlayFab::OnBuyUseFuel, {this, &AchievementManager::OnBuyUseFuel});
    _hooks.Add(PlayFab::OnViolationCheck, {this, &AchievementManager::OnViolationCheck});
    _hooks.Add(PlayFab::OnExploredMap, {this, &AchievementManager::OnExploredMap});
}

void AchievementManager::OnDisabled() { _hooks.RemoveAll(); }

void AchievementManager::Init() {
    // Taken once, here: a manager that becomes the instance later is not picked up until Init runs
    // again.
    _playFabManager = PlayFabManager::Instance;
    _isInitialized = true;
}

void AchievementManager::CheckPlatformAchievement(AchievementType) {}

// ---- the caches ----

PlayFabManager* AchievementManager::Backend() const { return _isInitialized ? _playFabManager.get() : nullptr; }

// Null means "not loaded yet" as well as "no backend", so callers must give up on null rather than
// treat it as an empty profile. The other accessors follow the same pattern, each with the ready
// flag of its own data.
const PF_Profile* AchievementManager::Profile() const {
    const PlayFabManager* backend = Backend();
    return backend && backend->pfProfile.profileReady ? &backend->pfProfile : nullptr;
}

const M::ProfileExploredMap* AchievementManager::profileExploredMap() const {
    const PF_Profile* profile = Profile();
    return profile ? profile->profileExploredMap.get() : nullptr;
}

const M::ProfileAchievement* AchievementManager::profileAchievement() const {
    const PF_Profile* profile = Profile();
    return profile ? profile->profileAchievement.get() : nullptr;
}

const M::AchievementStatistics* AchievementManager::achievementStatistics() const {
    const PlayFabManager* backend = Backend();
    return backend && backend->pfAchievement.statisticsOtherReady ? &backend->pfAchievement.achievementStatistics : nullptr;
}

const PF_Inventory* AchievementManager::pfInventory() const {
    const PlayFabManager* backend = Backend();
    return backend && backend->pfInventory.IsInitialized() ? &backend->pfInventory : nullptr;
}

const PF_Content* AchievementManager::pfContent() const {
    const PlayFabManager* backend = Backend();
    return backend && backend->pfContent.titleDataReady ? &backend->pfContent : nullptr;
}

// False also when the record or its list is absent, so false alone does not prove the achievement
// is still open. Complete therefore tests for the record separately.
bool AchievementManager::IsReached(AchievementType achievementType) const {
    const M::ProfileAchievement* reached = profileAchievement();
    if (!reached || !reached->profileAchievementDataList) return false;
    const auto& list = *reached->profileAchievementDataList;
    return std::any_of(list.begin(), list.end(),
                       [achievementType](const auto& entry) { return entry && entry->achievementType == achievementType; });
}

void AchievementManager::Complete(AchievementType achievementType) {
    // An unread list would let a reached achievement be raised again.
    if (!profileAchievement() || IsReached(achievementType)) return;
    // The list is not written here. A check that passes again raises the event again until the
    // cached list holds this type.
    Events::Achievement::Completed.Call(achievementType);
}

int AchievementManager::MissionLevelSum() const {
    const PF_Profile* profile = Profile();
    // -1 stands for a list that is not loaded, distinct from a loaded list whose levels add up to
    // 0.
    if (!profile || !profile->missionList || !profile->missionList->LevelList) return -1;
    std::int64_t sum = 0;
    for (const auto& entry : *profile->missionList->LevelList)
        if (entry) sum += entry->Level;
    // Added up in 64 bits and then capped, so a huge total becomes INT32_MAX instead of wrapping
    // to a negative number. Levels 3, 0 and 5 with one empty entry give 8.
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}

// ---- the handlers ----

void AchievementManager::OnProfileNewsRead() { CheckBlueCollar(); }

void AchievementManager::OnRewardAd(M::AdPlacementData& adPlacementData) {
    // The ad only triggers the check; the spin count comes from the cached statistics. A spin they
    // do not include yet has no effect until a later event finds it there.
    if (adPlacementData.AdType == M::AdType::LuckyWheel) CheckLuckyDriver();
}

void AchievementManager::OnCustomizeInventoryChanged() { CheckModifier(); }
void AchievementManager::OnVirtualCurrencyChanged() { CheckMrMoneybags(); }
void AchievementManager::OnShowroomInventoryChanged() { CheckTruckCollector(); }
void AchievementManager::OnMyTrucksUpgraded(M::UpgradeType) { CheckShowman(); }
void AchievementManager::OnExperienceEarn() { CheckExperienceMaster(); }

void AchievementManager::OnEventComplete() {
    // Both checks compare the same mission level sum with their own threshold, so one event can
    // complete both achievements.
    CheckManOfAction();
    CheckTruckDriver();
}

// ---- the checks ----

void AchievementManager::CheckBlueCollar() {
    const PlayFabManager* backend = Backend();
    // The news has its own ready flag, so this does not go through Profile(). Complete does need
    // the profile: if enough messages are read before that is ready, nothing is raised until a
    // later news event repeats the check.
    if (!backend || !backend->pfProfile.readOnlyDataReady) return;
    const auto& news = backend->pfProfile.profileNews;
    if (!news || !news->newsList) return;
    const auto read = std::count_if(news->newsList->begin(), news->newsList->end(),
                                    [](const auto& mail) { return mail && mail->NewsState == M::NewsState::Read; });
    if (read >= kBlueCollarReadMessages) Complete(AchievementType::BlueCollar);
}

void AchievementManager::CheckLuckyDriver() {
    const M::AchievementStatistics* statistics = achievementStatistics();
    if (statistics && statistics->LuckyWheelSpinCount >= kLuckyDriverSpins) Complete(AchievementType::LuckyDriver);
}

void AchievementManager::CheckModifier() {
    const PF_Inventory* inventory = pfInventory();
    if (!inventory) return;
    int customised = 0;
    for (const auto& truck : inventory->truckList) {
        // An empty id would match every part whose truck id is also empty, so such a truck must
        // not reach IsCustomised.
        if (!truck || !truck->ItemInstanceId || truck->ItemInstanceId->empty()) continue;
        // The increment runs only for a customised truck, because && stops at the first false.
        // Each call scans the part lists again, hence the return as soon as enough trucks are
        // found.
        if (IsCustomised(*inventory, *truck->ItemInstanceId) && ++customised >= kModifierTrucks) {
            Complete(AchievementType::Modifier);
            return;
        }
    }
}

void AchievementManager::CheckMrMoneybags() {
    const PF_Inventory* inventory = pfInventory();
    // Strictly above: a balance exactly equal to the limit does not complete it, unlike the other
    // thresholds, which are met on equality.
    if (inventory && inventory->virtualCurrency && inventory->virtualCurrency->CashCount > kMrMoneybagsCashAbove)
        Complete(AchievementType::MrMoneybags);
}

void AchievementManager::CheckTruckCollector() {
    const PF_Inventory* inventory = pfInventory();
    // Counts list entries without reading their records, so a truck counts even while its data is
    // absent.
    if (inventory && static_cast<int>(inventory->truckList.size()) >= kTruckCollectorTrucks)
        Complete(AchievementType::TruckCollector);
}

void AchievementManager::CheckShowman() {
    const PF_Inventory* inventory = pfInventory();
    const PF_Content* content = pfContent();
    if (!inventory || !content || !content->truckUpgradeRule) return;
    const M::TruckUpgradeRule& top = *content->truckUpgradeRule;
    const bool maxed = std::any_of(inventory->truckList.begin(), inventory->truckList.end(), [&top](const auto& truck) {
        const M::InventoryTruckData* data = truck ? truck->inventoryTruckData.get() : nullptr;
        // One truck must hold all five top levels at once: a top engine on one truck and top tires
        // on another do not add up. The comparison is for equality, so the levels must match the
        // current rule exactly.
        return data && data->EngineLevel == top.MaxUpgradeEngine && data->TurboLevel == top.MaxUpgradeTurbo &&
               data->TireLevel == top.MaxUpgradeTire && data->GearboxLevel == top.MaxUpgradeGearbox &&
               data->SuspensionLevel == top.MaxUpgradeSuspension;
    });
    if (maxed) Complete(AchievementType::Showman);
}

void AchievementManager::CheckExperienceMaster() {
    const PlayFabManager* backend = Backend();
    const PF_Content* content = pfContent();
    // The rule and the statistics load under separate flags, and both are needed: the level is not
    // read from the profile but worked out from the experience points by the rule.
    if (!backend || !content || !content->experienceRule || !backend->pfProfile.statisticsReady) return;
    const auto& statistics = backend->pfProfile.profileStatistics;
    if (!statistics) return;
    if (PF_Profile_Helper::ExpLevelCalculate(statistics->Experience, *content->experienceRule) >= kExperienceMasterLevel)
        Complete(AchievementType::ExperienceMaster);
}

void AchievementManager::CheckManOfAction() {
    // An unloaded mission list gives -1 here, which no threshold of 0 or more accepts.
    if (MissionLevelSum() >= kManOfActionLevels) Complete(AchievementType::ManOfAction);
}

void AchievementManager::CheckTruckDriver() {
    // Walks the mission list again rather than sharing the sum, so neither check depends on the
    // other having run.
    if (MissionLevelSum() >= kTruckDriverLevels) Complete(AchievementType::TruckDriver);
}

}  // namespace Jov
