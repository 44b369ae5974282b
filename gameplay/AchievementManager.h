#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "gameplay/AchievementModuleGoogle.h"
#include "models/content/AchievementType.h"

namespace MAVO3::Server::Domain::Models {
struct AchievementStatistics;
struct AdPlacementData;
struct ProfileAchievement;
struct ProfileExploredMap;
struct ViolationCount;
enum class UpgradeType : int;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

class PF_Content;
class PF_Inventory;
class PF_Profile;
class PlayFabManager;

// Watches the results the backend client reports on the bus and, when one of them brings a condition of an
// achievement about, raises Achievement.Completed with its type, which the backend client appends to the
// player's achievement profile and saves.
//
// Promises: an achievement is raised only while its type is not in the profile's list yet, and only on the
// result event its check belongs to. Nothing is raised before Init(), nor while a cache the check reads has
// not been read yet (an empty cache would read as "nothing owned", a placeholder list as "nothing reached").
// The checks only read the caches; they keep no counters of their own and grant nothing: the achievements are
// the client's own claim, as the player data it writes.
class AchievementManager : public engine::Component {
public:
    using AchievementType = MAVO3::Server::Domain::Models::AchievementType;

    static inline engine::Ref<AchievementManager> Instance;

    static constexpr int kBlueCollarReadMessages = 100;
    static constexpr int kLuckyDriverSpins = 50;
    static constexpr int kModifierTrucks = 2;
    static constexpr int kMrMoneybagsCashAbove = 500000;
    static constexpr int kTruckCollectorTrucks = 10;
    static constexpr int kExperienceMasterLevel = 30;
    static constexpr int kManOfActionLevels = 5;
    static constexpr int kTruckDriverLevels = 20;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Takes the backend client, whose caches the checks read, and marks the manager ready.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    // A platform achievement service would be told here; there is none.
    void CheckPlatformAchievement(AchievementType achievementType);

    // Whether the player's achievement list holds the type; an unread list holds nothing.
    bool IsReached(AchievementType achievementType) const;

    // The references the checks read, through the backend client taken by Init(); none before it. The
    // records are fetched on every use, since a read replaces them.
    const MAVO3::Server::Domain::Models::ProfileExploredMap* profileExploredMap() const;
    const MAVO3::Server::Domain::Models::ProfileAchievement* profileAchievement() const;
    const MAVO3::Server::Domain::Models::AchievementStatistics* achievementStatistics() const;
    const PF_Inventory* pfInventory() const;
    const PF_Content* pfContent() const;

    AchievementModuleGoogle googleModule;

private:
    // The handlers, one per result event.
    void OnProfileNewsRead();
    void OnRewardAd(MAVO3::Server::Domain::Models::AdPlacementData& adPlacementData);
    void OnCustomizeInventoryChanged();
    void OnVirtualCurrencyChanged();
    void OnShowroomInventoryChanged();
    void OnMyTrucksUpgraded(MAVO3::Server::Domain::Models::UpgradeType upgradeType);
    void OnExperienceEarn();
    void OnEventComplete();
    void OnWashed() {}
    void OnBuyUseFuel() {}
    void OnViolationCheck(MAVO3::Server::Domain::Models::ViolationCount&) {}
    void OnExploredMap() {}

    // The checks. Each raises its type when its condition holds and the type is not reached yet.
    void CheckBlueCollar();
    void CheckLuckyDriver();
    void CheckModifier();
    void CheckMrMoneybags();
    void CheckTruckCollector();
    void CheckShowman();
    void CheckExperienceMaster();
    void CheckManOfAction();
    void CheckTruckDriver();

    // Raises the type once its condition held, unless the list holds it already.
    void Complete(AchievementType achievementType);
    // The backend client once Init() took it, with its profile read; none otherwise.
    PlayFabManager* Backend() const;
    const PF_Profile* Profile() const;
    // The sum of the street events' levels, or -1 while the mission list is not read.
    int MissionLevelSum() const;

    bool _isInitialized = false;
    engine::Ref<PlayFabManager> _playFabManager;
    EventHooks _hooks;
};

}  // namespace Jov
