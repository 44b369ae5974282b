/*
 * Keeps the player's profile records in memory, loads them from PlayFab player data and
 * statistics, and writes them back one whole record at a time. Start-up runs as a routine that
 * sends a read, waits for the ready flag its callback sets, and then moves on; between the first
 * and second reads it also waits for the profile to reach the Tutorial or Done state. Game actions
 * change a shared record first and then call its Update method, which serialises the record and
 * sends it through Save. Errors from the requests sent here go to one shared service error event.
 */
#include "backend/PF_Profile.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

#include "backend/PF_Azure.h"
#include "backend/StoredRecord.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "models/json/ModelEnum.h"
#include "models/json/ModelJson.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/MissionData.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileLuckyWheel.h"
#include "models/profile/ProfileBundle.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileExploredMap.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileSocialMedia.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ProfileVIP.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using namespace platform::backend;

namespace {

// Keys under which the records lie in player data. Where a record is both read and saved, both
// sides share the constant; changing its text would leave records already stored under the old key
// unread.
constexpr const char* kGeneralProfile = "GeneralProfile";
constexpr const char* kGameProfile = "GameProfile";
constexpr const char* kTimeProfile = "TimeProfile";
constexpr const char* kAchievementProfile = "AchievementProfile";
// Holds the mission list: MapProfileData reads this key into missionList and UpdateMissionList
// writes it back.
constexpr const char* kCurrentLevelData = "CurrentLevelData";
constexpr const char* kExploredMap = "ExploredMap";
constexpr const char* kSocialMediaFollow = "SocialMediaFollow";
constexpr const char* kProfileAd = "ProfileAd";
constexpr const char* kDailyLoginProfile = "DailyLoginProfile";
constexpr const char* kVIPProfile = "VIPProfile";
constexpr const char* kProfileNews = "ProfileNews";
constexpr const char* kProfileBundle = "ProfileBundle";

// A free-drive start is ignored for this long after the previous one, counted in real time so that a paused
// game does not stretch the guard.
constexpr double kFreeDriveGuardSeconds = 2.0;

// A stored record that does not read is reported with its key; its record keeps what it held, and the read
// it came with does not count as answered.
constexpr PF::StoredText kPlayerData{"Player data", "InvalidPlayerData"};

// Limits a 64-bit statistic to the int range before the cast, so that a large value stays at the
// limit instead of wrapping: with a 32-bit int, 3,000,000,000 becomes 2,147,483,647.
int StatisticAsInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Naming the keys keeps the answer to those records. The refresh methods rely on this: they ask
// for a single key, and the mapping leaves the records of absent keys alone.
GetUserDataRequest KeysRequest(std::initializer_list<const char*> keys) {
    GetUserDataRequest request;
    request.Keys = std::vector<std::string>(keys.begin(), keys.end());
    return request;
}

}  // namespace

// The records start as default objects rather than null, so that they can be read and changed
// before the first answer arrives. Such defaults are not the player's data, which is why some
// saves are held back until profileReady is set.
PF_Profile::PF_Profile()
    : profileGeneral(std::make_shared<M::ProfileGeneral>()),
      profileGame(std::make_shared<M::ProfileGame>()),
      profileTime(std::make_shared<M::ProfileTime>()),
      profileAchievement(std::make_shared<M::ProfileAchievement>()),
      profileNews(std::make_shared<M::ProfileNews>()),
      profileVIP(std::make_shared<M::ProfileVIP>()),
      profileDailyLogin(std::make_shared<M::ProfileDailyLogin>()),
      profileSocialMedia(std::make_shared<M::ProfileSocialMedia>()),
      profileExploredMap(std::make_shared<M::ProfileExploredMap>()),
      profileAd(std::make_shared<M::ProfileAd>()),
      profileStatistics(std::make_shared<M::ProfileStatistics>()),
      missionList(std::make_shared<M::MissionList>()),
      profileBundle(std::make_shared<M::ProfileBundle>()),
      selectedMissionData(std::make_shared<M::MissionData>()) {}

// ---- start-up and reads ----

void PF_Profile::Init(PlayFabManager* pm) {
    playFabManager = pm;
    if (pm) pm->Host(InitAll());
}

engine::Routine PF_Profile::InitAll() {
    // The profile must be read before anything below, since the stored ProfileState decides
    // whether the start-up continues at once or stops for profile creation.
    GetProfileData();
    co_await engine::Wait::Until([this] { return profileReady; });

    // A profile still to be created starts without a gender and at the first tutorial stage.
    // Listeners hear of the stage before OnInitialized tells them the profile state.
    if (profileGeneral->ProfileState == M::ProfileState::Create) {
        profileGeneral->genderType = M::GenderType::None;
        profileGeneral->TutorialState = M::TutorialState::Create;
        Events::PlayFab::OnProfileTutorialStateChanged.Call(M::TutorialState::Create);
    }
    Events::PlayFab::OnInitialized.Call(profileGeneral->ProfileState);
    // A stored Tutorial or Done profile passes this wait straight away. A Create profile stays
    // here until ProfileStateChange moves it on. The condition goes through the member each time,
    // so it also sees a record that a later read has put in place of the old one.
    co_await engine::Wait::Until([this] {
        return profileGeneral->ProfileState == M::ProfileState::Tutorial || profileGeneral->ProfileState == M::ProfileState::Done;
    });

    // The mission data is requested without a wait; the ready flag set below says nothing about
    // whether it has arrived.
    GetProfileMissionData();
    GetStatisticsData();
    co_await engine::Wait::Until([this] { return statisticsReady; });

    GetGetUserReadOnlyData();
    co_await engine::Wait::Until([this] { return readOnlyDataReady; });

    _isInitialized = true;
}

// profileReady is set only when the mapping succeeds. While it is false the start-up waits,
// AchievementCompleted refuses to save, and a Create request is deferred, so an unreadable record
// is not followed by those saves of placeholder data.
void PF_Profile::GetProfileData() {
    PlayFabClientAPI::GetUserData(
        KeysRequest({kGeneralProfile, kGameProfile, kTimeProfile, kAchievementProfile, kCurrentLevelData}),
        [this](const GetUserDataResult& result) {
            if (!MapProfileData(result.Data)) return;
            profileReady = true;
        },
        PF::Frame::RaiseServiceError);
}

void PF_Profile::GetStatisticsData() {
    GetPlayerStatisticsRequest request;
    request.Names = std::vector<std::string>{"Experience", "PassExperience", "SkillPoint", "VIPLevel"};
    PlayFabClientAPI::GetPlayerStatistics(
        request,
        [this](const GetPlayerStatisticsResult& result) {
            // Mapped before the flag is raised, so the start-up continues with the values in
            // place. A statistic missing from the answer does not hold it back; its field keeps
            // the value it had.
            MapStatistics(result.Statistics);
            statisticsReady = true;
        },
        PF::Frame::RaiseServiceError);
}

void PF_Profile::GetGetUserReadOnlyData() {
    PlayFabClientAPI::GetUserReadOnlyData(
        KeysRequest({kDailyLoginProfile, kVIPProfile, kProfileAd, kSocialMediaFollow, kProfileNews, kProfileBundle}),
        [this](const GetUserDataResult& result) {
            if (!MapReadOnlyData(result.Data)) return;
            readOnlyDataReady = true;
        },
        PF::Frame::RaiseServiceError);
}

void PF_Profile::GetProfileMissionData() {
    if (playFabManager) playFabManager->pfAzure.ProfileMissionData();
}

// Reads the bundle record alone and ignores the mapping's result, because a refresh has no part in
// the start-up flags. When the record reads well, MapReadOnlyData passes the refresh on to the
// economy part.
void PF_Profile::RefreshBundleTime() {
    PlayFabClientAPI::GetUserReadOnlyData(
        KeysRequest({kProfileBundle}), [this](const GetUserDataResult& result) { MapReadOnlyData(result.Data); }, PF::Frame::RaiseServiceError);
}

void PF_Profile::RefreshNews() {
    PlayFabClientAPI::GetUserReadOnlyData(
        KeysRequest({kProfileNews}), [this](const GetUserDataResult& result) { MapReadOnlyData(result.Data); }, PF::Frame::RaiseServiceError);
}

bool PF_Profile::MapProfileData(const std::map<std::string, UserDataRecord>& data) {
    // The results are gathered with &=, which does not short-circuit: after one record fails to
    // read, the ones after it are still mapped, and the method returns false at the end.
    bool ok = true;
    bool generalStored = false;
    // Read before the creation step below, which needs both facts from it: whether a general
    // profile is stored and which state it holds.
    ok &= PF::ReadKey(kPlayerData, data, kGeneralProfile, profileGeneral, &generalStored);
    // The key is looked up first so that CheckProfileGame runs only for a game record that has
    // just been read. Without the record, or with an unreadable one, it would reset the one in
    // memory and save that over the player's data.
    if (const auto it = data.find(kGameProfile); it != data.end()) {
        engine::Log::Info("MapProfileData " + it->second.Value);
        if (PF::ReadKey(kPlayerData, data, kGameProfile, profileGame)) {
            CheckProfileGame();
        } else {
            ok = false;
        }
    }
    ok &= PF::ReadKey(kPlayerData, data, kTimeProfile, profileTime);
    ok &= PF::ReadKey(kPlayerData, data, kAchievementProfile, profileAchievement);
    ok &= PF::ReadKey(kPlayerData, data, kSocialMediaFollow, profileSocialMedia);
    ok &= PF::ReadKey(kPlayerData, data, kExploredMap, profileExploredMap);
    ok &= PF::ReadKey(kPlayerData, data, kCurrentLevelData, missionList);

    // Settles the request that ProfileStateChange put off. It comes after the reads because a
    // stored general profile replaces the record on which Create was set. For example, Create is
    // asked for at sign-in, the stored profile says Done, and Done stands, so InitAll passes its
    // second wait at once. The flag is cleared first, so a later read does not settle the same
    // request again.
    if (_createRequested) {
        _createRequested = false;
        if (!generalStored) {
            // A new account: the Create state the sign-in asked for is stored now that nothing stored is
            // overwritten by it.
            profileGeneral->ProfileState = M::ProfileState::Create;
            UpdateGeneralProfile();
        } else if (profileGeneral->ProfileState != M::ProfileState::Tutorial &&
                   profileGeneral->ProfileState != M::ProfileState::Done) {
            // A stored profile that was never finished is made again; a finished one stays as stored.
            profileGeneral->ProfileState = M::ProfileState::Create;
        }
    }
    return ok;
}

bool PF_Profile::MapReadOnlyData(const std::map<std::string, UserDataRecord>& data) {
    bool ok = true;
    ok &= PF::ReadKey(kPlayerData, data, kDailyLoginProfile, profileDailyLogin);
    ok &= PF::ReadKey(kPlayerData, data, kVIPProfile, profileVIP);
    ok &= PF::ReadKey(kPlayerData, data, kProfileNews, profileNews);
    ok &= PF::ReadKey(kPlayerData, data, kSocialMediaFollow, profileSocialMedia);
    ok &= PF::ReadKey(kPlayerData, data, kProfileAd, profileAd);
    bool bundlePresent = false;
    const bool bundleOk = PF::ReadKey(kPlayerData, data, kProfileBundle, profileBundle, &bundlePresent);
    ok &= bundleOk;
    // The economy part is told only after a new bundle record is in place. An answer without the
    // bundle key, such as the one to RefreshNews, or one with an unreadable bundle, does not
    // trigger it.
    if (bundlePresent && bundleOk && playFabManager) playFabManager->pfEconomy.RefreshBundleTime();
    return ok;
}

void PF_Profile::MapStatistics(const std::vector<StatisticValue>& statistics) {
    for (const StatisticValue& statistic : statistics) {
        const int value = StatisticAsInt(statistic.Value);
        if (statistic.StatisticName == "Experience") profileStatistics->Experience = value;
        else if (statistic.StatisticName == "PassExperience") profileStatistics->PassExperience = value;
        else if (statistic.StatisticName == "SkillPoint") profileStatistics->SkillPoint = value;
        else if (statistic.StatisticName == "VIPLevel") profileStatistics->VIPLevel = value;
    }
}

// ---- saves ----

void PF_Profile::Save(const char* key, const std::string& text, std::function<void(const std::string&)> onSaved) {
    // The text is finished before the request is sent, so changes made to the record afterwards
    // need another save. Only the given key is sent and the other records are not touched.
    UpdateUserDataRequest request;
    request.Data[key] = text;
    PlayFabClientAPI::UpdateUserData(
        request,
        [onSaved = std::move(onSaved)](const UpdateUserDataResult& result) {
            // Runs only when the backend has accepted the save, with the answer as JSON text; a
            // failed save goes to the service error event instead. An empty callback is allowed.
            if (onSaved) onSaved(Json(result).dump());
        },
        PF::Frame::RaiseServiceError);
}

void PF_Profile::UpdateGeneralProfile() {
    Save(kGeneralProfile, M::ModelJson::Write(profileGeneral),
         [](const std::string& result) { engine::Log::Info("UpdateGeneralProfile: " + result); });
}

// The caller's name appears in the log line alone, to tell apart the many places that save this
// record.
void PF_Profile::UpdateGameProfile(const std::string& from) {
    Save(kGameProfile, M::ModelJson::Write(profileGame), [from](const std::string& result) {
        engine::Log::Info("UpdateGameProfile: (From: " + from + ")" + result);
    });
}

// Saves the same record as UpdateGameProfile but asks for the mission data from the success
// callback. The request therefore goes out after the new game record is stored, and not at all
// when the save fails.
void PF_Profile::UpdateGameProfileCity() {
    Save(kGameProfile, M::ModelJson::Write(profileGame), [this](const std::string& result) {
        engine::Log::Info("UpdateGameProfile: " + result);
        GetProfileMissionData();
    });
}

void PF_Profile::UpdateMissionList() {
    Save(kCurrentLevelData, M::ModelJson::Write(missionList),
         [](const std::string& result) { engine::Log::Info("Update MissionList:" + result); });
}

void PF_Profile::UpdateTimeProfile() {
    Save(kTimeProfile, M::ModelJson::Write(profileTime),
         [](const std::string& result) { engine::Log::Info("UpdateTimeProfile: " + result); });
}

void PF_Profile::UpdateAchievementProfile() {
    Save(kAchievementProfile, M::ModelJson::Write(profileAchievement),
         [](const std::string& result) { engine::Log::Info("UpdateAchievementProfile: " + result); });
}

void PF_Profile::UpdateProfileAd() {
    Save(kProfileAd, M::ModelJson::Write(profileAd),
         [](const std::string& result) { engine::Log::Info("UpdateProfileAd: " + result); });
}

void PF_Profile::UpdateExploredMapProfile() {
    Save(kExploredMap, M::ModelJson::Write(profileExploredMap), [](const std::string& result) {
        engine::Log::Info("UpdateExploredMapProfile: " + result);
        Events::PlayFab::OnExploredMap.Call();
    });
}

// ---- profile and tutorial steps ----

void PF_Profile::ProfileStateChange(M::ProfileState profileState) {
    // The record changes before the save is answered, and this change is what releases the wait in
    // InitAll when the new state is Tutorial or Done.
    profileGeneral->ProfileState = profileState;
    if (profileState == M::ProfileState::Create && !profileReady) {
        // Asked for at sign-in, before the stored profile is read: saving the default record now would
        // overwrite a stored profile, so the read decides (and saves for an account that has none).
        _createRequested = true;
        return;
    }
    UpdateGeneralProfile();
}

// Closes the tutorial stage and clears the drive, saving two records in two separate requests, so
// one can succeed while the other fails. ProfileState is left alone; it moves through
// ProfileStateChange and FinishTutorial.
void PF_Profile::CreateProfile() {
    profileGeneral->TutorialState = M::TutorialState::Done;
    Events::PlayFab::OnProfileTutorialStateChanged.Call(M::TutorialState::Done);
    profileGame->ProfileGameState = M::ProfileGameState::None;
    profileGame->ProfileGameCharacterState = M::ProfileGameCharacterState::None;
    profileGame->MissionType = M::MissionType::None;
    profileGame->FromTargetType = M::FromTargetType::None;
    UpdateGeneralProfile();
    UpdateGameProfile("PF_Profile.CreateProfile");
}

void PF_Profile::FinishTutorial() {
    // Works only from the Tutorial state. A second call finds Done and returns without another
    // save, and a profile still in Create cannot skip ahead.
    if (profileGeneral->ProfileState != M::ProfileState::Tutorial) return;
    profileGeneral->ProfileState = M::ProfileState::Done;
    profileGeneral->TutorialState = M::TutorialState::Done;
    UpdateGeneralProfile();
}

void PF_Profile::TruckPurchase() {
    if (profileGeneral->ProfileState != M::ProfileState::Tutorial) return;
    profileGeneral->TutorialState = M::TutorialState::DailyLogin;
    UpdateGeneralProfile();
}

void PF_Profile::TalentLevelUpgraded() {
    if (profileGeneral->ProfileState != M::ProfileState::Tutorial) return;
    profileGeneral->TutorialState = M::TutorialState::TruckBuy;
    Events::PlayFab::OnProfileTutorialStateChanged.Call(M::TutorialState::TruckBuy);
    UpdateGeneralProfile();
}

// ---- truck and character selection ----

void PF_Profile::MyTrucksSelected(const std::string& currentInventoryTruckInstanceId) {
    profileGeneral->SelectedTruckInstanceId = currentInventoryTruckInstanceId;
    UpdateGeneralProfile();
}

// Selects a truck among newly received items. Items of another class are passed over, and with
// several trucks the last one stays selected: for a list of truck A, a paint and truck B, the
// selection ends on B.
void PF_Profile::MapSelected(const std::vector<ItemInstance>& items) {
    engine::Log::Info("MapSelected: " + std::to_string(items.size()));
    for (const ItemInstance& item : items) {
        engine::Log::Info("MapSelected: " + item.ItemClass);
        if (item.ItemClass != "Truck") continue;
        // A truck received during the tutorial also moves it on to the DailyLogin stage; outside
        // the tutorial the stage is not touched.
        if (profileGeneral->ProfileState == M::ProfileState::Tutorial) {
            profileGeneral->TutorialState = M::TutorialState::DailyLogin;
            UpdateGeneralProfile();
            Events::PlayFab::OnProfileTutorialStateChanged.Call(M::TutorialState::DailyLogin);
        }
        engine::Log::Info("MapSelected: " + item.ItemInstanceId);
        engine::Log::Info("MapSelected: " + profileGeneral->SelectedTruckInstanceId.value_or(""));
        profileGeneral->SelectedTruckInstanceId = item.ItemInstanceId;
        UpdateGeneralProfile();
        engine::Log::Info("MapSelected: " + profileGeneral->SelectedTruckInstanceId.value_or(""));
    }
}

// The counterpart of MapSelected for ad rewards. A granted item carries only its ids, so its class
// comes from the economy part's catalogue. An item not found there is logged and skipped, and the
// remaining ones are still handled. The tutorial stage does not change here.
void PF_Profile::MapSelectedGranted(const std::vector<GrantedRewardItem>& items) {
    for (const GrantedRewardItem& item : items) {
        // Falls back to the global manager when Init has not given this part an owner.
        PlayFabManager* owner = playFabManager ? playFabManager : PlayFabManager::Instance.get();
        const CatalogItem* catalogueItem = owner ? owner->pfEconomy.FindCatalogItem(item.ItemId) : nullptr;
        if (!catalogueItem) {
            engine::Log::Warning("MapSelected: " + item.ItemId + " is not in the catalogue");
            continue;
        }
        engine::Log::Info("MapSelected: " + catalogueItem->ItemClass);
        if (catalogueItem->ItemClass != "Truck") continue;
        profileGeneral->SelectedTruckInstanceId = item.ItemInstanceId;
        UpdateGeneralProfile();
    }
}

void PF_Profile::ChangeCharacter(const std::string& characterId) {
    profileGeneral->CharacterId = characterId;
    UpdateGeneralProfile();
    // Raised as soon as the save has been sent, without waiting for the answer, so listeners react
    // to the choice even if the save later fails.
    Events::PlayFab::OnCharacterChanged.Call(characterId);
}

// ---- drives ----

void PF_Profile::FreeDriveSelected(const M::MissionData& missionData) { selectedMissionData = std::make_shared<M::MissionData>(missionData); }
// The other drive kinds share the free-drive path: each copies the mission into
// selectedMissionData, replacing an earlier choice. Nothing is saved until a start.
void PF_Profile::QuickMissionSelected(const M::MissionData& missionData) { FreeDriveSelected(missionData); }
void PF_Profile::CareerMissionSelected(const M::MissionData& missionData) { FreeDriveSelected(missionData); }
void PF_Profile::SpecialMissionSelected(const M::MissionData& missionData) { FreeDriveSelected(missionData); }
void PF_Profile::OnlineMissionSelected(const M::MissionData& missionData) { FreeDriveSelected(missionData); }

// Drops the pending choice for a default mission, so that a selection made before joining does not
// carry over into the next start.
void PF_Profile::OnJoinedRoom() { selectedMissionData = std::make_shared<M::MissionData>(); }

void PF_Profile::StartFreeDrive() {
    const double now = engine::Time::realTime();
    // Swallows repeated starts. After a start at 10.0 s, a call at 11.5 s is ignored and one at
    // 12.0 s goes ahead, because the difference must be below 2.0. An ignored call does not move
    // the stored time, so repeated calls cannot extend the guard. The flag is needed because the
    // stored time begins at 0, which would otherwise block a first start in the opening two
    // seconds.
    if (_isFreeDriveStarted && now - _freeDriveStartedAt < kFreeDriveGuardSeconds) return;
    _isFreeDriveStarted = true;
    _freeDriveStartedAt = now;

    profileGame->MissionType = M::MissionType::FreeDrive;
    profileGame->ProfileGameState = M::ProfileGameState::Selected;
    // A selection consumed by an earlier start reads as the default one, as before the first selection.
    profileGame->FromTargetType = selectedMissionData ? selectedMissionData->FromTargetType : M::FromTargetType::None;
    // Consumed here, after FromTargetType has been taken from it, so a later start does not reuse
    // an old target.
    selectedMissionData.reset();
    UpdateGameProfile("PF_Profile.StartFreeDrive");
}

void PF_Profile::FreeTravel(M::CityType) {
    // Reset before the save, so that the stored record no longer holds the drive that was left.
    ResetProfileGame();
    UpdateGameProfile("PF_Profile.FreeTravel");
    Events::PlayFab::OnFreeTravel.Call();
}

// Clears the drive state and its counters in memory only; the caller must save. Fields of the
// record not named here keep their values.
void PF_Profile::ResetProfileGame() {
    profileGame->ProfileGameState = M::ProfileGameState::None;
    profileGame->ProfileGameCharacterState = M::ProfileGameCharacterState::None;
    profileGame->MissionType = M::MissionType::None;
    profileGame->FromTargetType = M::FromTargetType::None;
    profileGame->Distance = 0;
    profileGame->PlayTime = 0;
    profileGame->PlayTimeGame = 0;
}

// Run by MapProfileData on a freshly read game record. A drive stored as InGame is kept with its
// distance and play times; another state, such as Selected from a drive that never began, is reset
// and the cleared record saved.
void PF_Profile::CheckProfileGame() {
    if (profileGame->ProfileGameState == M::ProfileGameState::InGame) return;
    ResetProfileGame();
    UpdateGameProfile("PF_Profile.CheckProfileGame");
}

// ---- achievements, ads and the explored map ----

void PF_Profile::AchievementCompleted(M::AchievementType achievementType) {
    // Until the stored list has been read, the record here is a placeholder: saving it would replace the
    // player's achievements with this one entry.
    if (!profileReady || !profileAchievement) {
        engine::Log::Warning("AchievementCompleted: no achievement profile read, " +
                             std::string(M::ModelEnum::Name(achievementType)) + " not saved");
        return;
    }
    auto entry = std::make_shared<M::ProfileAchievementData>();
    entry->achievementType = achievementType;
    entry->Showed = false;
    // The list is nullable and may be absent from the record, so it is created before the first
    // entry is added.
    if (!profileAchievement->profileAchievementDataList) profileAchievement->profileAchievementDataList.emplace();
    profileAchievement->profileAchievementDataList->push_back(std::move(entry));
    UpdateAchievementProfile();
}

// Updates the ad record in memory when an ad has paid out, without saving it. A lucky wheel ad
// restarts the wheel's countdown, a watch-to-earn ad moves the ladder on, and an ad that is not
// watch-to-earn closes the pro pack panel.
void PF_Profile::OnRewardAd(const M::AdPlacementData& adPlacementData) {
    // Stamped in UTC, as the backend stamps it and as the countdowns read it: a local stamp would be off by the
    // device's offset until the ad function's answer brings the backend's record.
    const auto now =
        utcNow ? utcNow() : std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    if (adPlacementData.AdType == M::AdType::LuckyWheel && profileAd) {
        // The wheel's ad countdown starts from this reward, not from the backend's record read before it.
        auto wheel = std::make_shared<M::ProfileLuckyWheel>();
        wheel->LastRewardedTime = std::make_shared<M::JovTimeData>();
        wheel->LastRewardedTime->SetDateTime(now);
        profileAd->profileLuckyWheel = std::move(wheel);
    }
    if (adPlacementData.AdType != M::AdType::WatchToEarn) {
        Events::UICommon::CloseProPackPanel.Call();
        return;
    }
    auto watchToEarn = std::make_shared<M::ProfileWatchToEarn>();
    // The ladder wraps round at the number of watch-to-earn placements the ad part holds; none held means
    // the next ad starts the ladder.
    PlayFabManager* owner = playFabManager ? playFabManager : PlayFabManager::Instance.get();
    const int placements = owner ? owner->pfAd.WatchToEarnCount() : 0;
    // Moves to the next placement and wraps at the end. With 3 placements, index 0 gives 1 and
    // index 2 gives 0. The added count and second remainder keep a negative index in range, as %
    // keeps the sign in C++: index -2 gives -1, then 2. The check for a positive count also
    // prevents a division by zero.
    watchToEarn->AvailableIndex = placements > 0 ? ((adPlacementData.Index + 1) % placements + placements) % placements : 0;
    watchToEarn->LastRewardedPlacementName = adPlacementData.PlacementName;
    auto time = std::make_shared<M::JovTimeData>();
    time->SetDateTime(now);
    watchToEarn->LastRewardedTime = std::move(time);
    // Put in place as a whole once index, placement name and time are filled in, so the three
    // belong to the same reward.
    profileAd->profileWatchToEarn = std::move(watchToEarn);
}

void PF_Profile::ExploredMap(const std::string&) {}

}  // namespace Jov
