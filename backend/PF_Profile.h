#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/PF_Part.h"
#include "engine/Routine.h"
#include "models/Nullable.h"
#include "models/content/AchievementType.h"
#include "models/profile/ProfileState.h"
#include "models/world/CityType.h"
#include "platform/backend/sdk/ClientModels.h"

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
struct MissionData;
struct MissionList;
struct ProfileAchievement;
struct ProfileAd;
struct ProfileBundle;
struct ProfileDailyLogin;
struct ProfileExploredMap;
struct ProfileGame;
struct ProfileGeneral;
struct ProfileNews;
struct ProfileSocialMedia;
struct ProfileStatistics;
struct ProfileTime;
struct ProfileVIP;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// An item an ad reward granted: the catalogue id and the new instance's id.
struct GrantedRewardItem {
    std::string ItemId;
    std::string ItemInstanceId;
};

// The player's profile records: read from the backend at start-up, changed in place by their readers and
// saved whole, one player-data key per save. It also carries the profile's progress: the profile state, the
// tutorial stage and the state of the current drive.
class PF_Profile : public PF_Part {
public:
    PF_Profile();

    // Starts the profile start-up on the owner: read the profile, wait for profile creation when the account
    // is new, then read the statistics and the read-only data.
    void Init(PlayFabManager* pm);

    // Start-up reads.
    void GetProfileData();
    void GetStatisticsData();
    void GetGetUserReadOnlyData();
    void GetProfileMissionData();
    void RefreshBundleTime();
    void RefreshNews();

    // Saves, each of one record under its own key; callers change the record first.
    void UpdateGeneralProfile();
    void UpdateGameProfile(const std::string& from);
    void UpdateGameProfileCity();
    void UpdateMissionList();
    void UpdateTimeProfile();
    void UpdateAchievementProfile();
    void UpdateProfileAd();
    void UpdateExploredMapProfile();

    // Profile and tutorial steps.
    void ProfileStateChange(MAVO3::Server::Domain::Models::ProfileState profileState);
    void CreateProfile();
    void FinishTutorial();
    void TruckPurchase();
    void TalentLevelUpgraded();

    // Truck and character selection.
    void MyTrucksSelected(const std::string& currentInventoryTruckInstanceId);
    void MapSelected(const std::vector<platform::backend::ItemInstance>& items);
    void MapSelectedGranted(const std::vector<GrantedRewardItem>& items);
    void ChangeCharacter(const std::string& characterId);

    // Drives.
    void FreeDriveSelected(const MAVO3::Server::Domain::Models::MissionData& missionData);
    void QuickMissionSelected(const MAVO3::Server::Domain::Models::MissionData& missionData);
    void CareerMissionSelected(const MAVO3::Server::Domain::Models::MissionData& missionData);
    void SpecialMissionSelected(const MAVO3::Server::Domain::Models::MissionData& missionData);
    void OnlineMissionSelected(const MAVO3::Server::Domain::Models::MissionData& missionData);
    void OnJoinedRoom();
    void StartFreeDrive();
    void FreeTravel(MAVO3::Server::Domain::Models::CityType cityType);
    void ResetProfileGame();
    void CheckProfileGame();

    // Achievements, ads and the explored map.
    void AchievementCompleted(MAVO3::Server::Domain::Models::AchievementType achievementType);
    void OnRewardAd(const MAVO3::Server::Domain::Models::AdPlacementData& adPlacementData);
    void ExploredMap(const std::string& exploredAreaName);

    // Answer mappings of the reads: each key present replaces its record. A stored text that does not read is
    // reported and keeps the record as it was; the mapping then returns false.
    bool MapProfileData(const std::map<std::string, platform::backend::UserDataRecord>& data);
    bool MapReadOnlyData(const std::map<std::string, platform::backend::UserDataRecord>& data);
    void MapStatistics(const std::vector<platform::backend::StatisticValue>& statistics);

    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileGeneral> profileGeneral;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileGame> profileGame;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileTime> profileTime;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileAchievement> profileAchievement;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileNews> profileNews;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileVIP> profileVIP;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileDailyLogin> profileDailyLogin;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileSocialMedia> profileSocialMedia;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileExploredMap> profileExploredMap;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileAd> profileAd;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileStatistics> profileStatistics;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::MissionList> missionList;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileBundle> profileBundle;
    bool profileReady = false;
    bool statisticsReady = false;
    bool readOnlyDataReady = false;
    // The drive chosen in the menu, waiting to be started; empty once a start consumed it.
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::MissionData> selectedMissionData;

    // The current UTC time, which the watch-to-earn reward stamps in local time; tests set their own.
    std::function<std::chrono::sys_time<std::chrono::milliseconds>()> utcNow;

private:
    engine::Routine InitAll();
    void Save(const char* key, const std::string& text, std::function<void(const std::string&)> onSaved);

    bool _isFreeDriveStarted = false;
    double _freeDriveStartedAt = 0;
    // The sign-in asked for profile creation before the stored profile was read.
    bool _createRequested = false;
};

}  // namespace Jov
