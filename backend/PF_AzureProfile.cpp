/*
 * Sends the player's profile changes to the server and copies the answers into the shared profile
 * and inventory parts of PlayFabManager. Each PF_AzureProfile method forwards to a wrapper whose
 * Run sends one request; its callback updates the cached parts first and raises events afterwards,
 * so listeners already read the new state. The daily login and ad calls raise WaitingProcessClose
 * with true before sending and false after the answer. Profile creation, follow, currency and
 * experience raise only the closing false, and the news and level calls leave it alone.
 */
#include "backend/PF_AzureProfile.h"

#include <memory>

#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"
#include "models/functions/DailyLoginDataRequest.h"
#include "models/functions/EditCurrencyRequest.h"
#include "models/functions/EditCurrencyResponse.h"
#include "models/functions/EditExperienceRequest.h"
#include "models/functions/EditExperienceResponse.h"
#include "models/functions/FollowUsDataRequest.h"
#include "models/functions/FollowUsDataResponse.h"
#include "models/functions/NewsDataReadRequest.h"
#include "models/functions/NewsDataRequest.h"
#include "models/functions/ProfileAdDataRequest.h"
#include "models/functions/ProfileAdDataResponse.h"
#include "models/functions/ProfileCurrentLevelRequest.h"
#include "models/functions/ProfileCurrentLevelResponse.h"
#include "models/functions/ProfileDailyLoginDataResponse.h"
#include "models/functions/ProfileDataDefaultRequest.h"
#include "models/functions/ProfileDataResponse.h"
#include "models/functions/TruckDataResponse.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/json/ModelJson.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/JovNews.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileSocialMedia.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileTime.h"

namespace Jov {

namespace PF::Azure_Profile {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// Points into the manager and owns nothing. Callbacks call it again instead of capturing the
// pointer from Run, because the manager may be gone by the time an answer arrives; null then means
// that the cache update is skipped.
PF_Profile* Profile() { return PlayFabManager::Instance ? &PlayFabManager::Instance->pfProfile : nullptr; }
PF_Inventory* Inventory() { return PlayFabManager::Instance ? &PlayFabManager::Instance->pfInventory : nullptr; }

// The balances an answer carries replace the cached ones.
void ApplyBalances(const M::AzureResponse& response) {
    // An answer without balances still reaches MapVirtualCurrency, as an empty map.
    if (PF_Inventory* inventory = Inventory())
        inventory->MapVirtualCurrency(response.inventoryVirtualCurrency.value_or(M::OrderedMap<int>{}));
}

}  // namespace

// Sends the cached general and game parts and merges the created profile back part by part. The
// general part must be set before the call, since its CharacterId is read for the request.
void ProfileDefaultData::Run() {
    PF_Profile* profile = Profile();
    if (!profile) return;
    M::ProfileDataDefaultRequest request(profile->profileGeneral->CharacterId, profile->profileGeneral, profile->profileGame);
    Frame::Execute<M::ProfileDataDefaultRequest, M::ProfileDataResponse>(
        {kFunctionName, "ProfileDataResponse"}, request, [](const M::ProfileDataResponse& response) {
            engine::Log::Info("CreateProfile: " + M::ModelJson::Write(response));
            if (PF_Profile* profile = Profile()) {
                auto& general = *profile->profileGeneral;
                // The state is taken from each answer as it stands, while the parts below are
                // replaced only when the answer carries them. An answer with just a mission list
                // therefore changes the state and the missions and keeps the cached time,
                // achievements and statistics.
                general.ProfileState = response.ProfileState;
                // The new character is remembered by its inventory instance id, and the selected
                // truck is set in the same way further down.
                if (response.inventoryCharacter) general.CharacterId = response.inventoryCharacter->ItemInstanceId;
                if (response.profileTime) profile->profileTime = response.profileTime;
                if (response.profileAchievement) profile->profileAchievement = response.profileAchievement;
                if (response.profileStatistics) profile->profileStatistics = response.profileStatistics;
                if (response.TruckDataResponse) general.SelectedTruckInstanceId = response.TruckDataResponse->ItemInstanceId;
                if (response.MissionList) profile->missionList = response.MissionList;
            }
            // Raised outside the profile check, so listeners are told and the overlay closes even
            // when there was no profile to update.
            Events::PlayFab::OnProfileCreated.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void ProfileDailyLoginData::Run() {
    Events::PlayFab::WaitingProcessClose.Call(true);
    Frame::Execute<M::DailyLoginDataRequest, M::ProfileDailyLoginDataResponse>(
        {kFunctionName, "ProfileDailyLoginDataResponse"}, M::DailyLoginDataRequest{},
        [](const M::ProfileDailyLoginDataResponse& response) {
            engine::Log::Info("ProfileDailyLoginData: " + M::ModelJson::Write(response));
            if (PF_Profile* profile = Profile()) {
                // The first answer may find no daily-login part yet, and the two writes below need
                // one to write into.
                if (!profile->profileDailyLogin) profile->profileDailyLogin = std::make_shared<M::ProfileDailyLogin>();
                profile->profileDailyLogin->lastLoginTime = response.lastLoginTime;
                profile->profileDailyLogin->DailyLoginCount = response.dailyLoginCount;
            }
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void ProfileAdData::Run(const M::AdPlacementData& adPlacementData) {
    // Leaves before the overlay is opened. Placed after that call, this return would leave the
    // overlay open with no answer coming to close it.
    if (adPlacementData.AdState == M::AdState::Passed) return;
    Events::PlayFab::WaitingProcessClose.Call(true);
    // Only the kind of ad is sent; the rest of the placement stays on the client.
    Frame::Execute<M::ProfileAdDataRequest, M::ProfileAdDataResponse>(
        {kFunctionName, "ProfileAdDataResponse"}, M::ProfileAdDataRequest(adPlacementData.AdType),
        [](const M::ProfileAdDataResponse& response) {
            engine::Log::Info("ProfileAdData: " + M::ModelJson::Write(response));
            // The whole ad part is swapped for the answer's, and an answer without one keeps the
            // current timers.
            if (PF_Profile* profile = Profile(); profile && response.ProfileAd) profile->profileAd = response.ProfileAd;
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void ProfileNewsData::Run(const std::string& titleId, const std::string& messageId, const std::string& senderId,
                          const M::Map<M::Text>& customData) {
    // The answer's body is ignored. The posted mail reaches the cached list through RefreshNews,
    // which is called only once the server has answered.
    Frame::Execute<M::NewsDataRequest, M::ProfileDataResponse>(
        {kFunctionName, "ProfileDataResponse"}, M::NewsDataRequest(titleId, messageId, senderId, customData),
        [](const M::ProfileDataResponse&) {
            if (PF_Profile* profile = Profile()) profile->RefreshNews();
        });
}

void ProfileNewsReadData::Run(const std::vector<std::string>& readList) {
    // With no ids there is no request and no OnProfileNewsRead.
    if (readList.empty()) return;
    std::vector<M::Text> ids(readList.begin(), readList.end());
    // The callback captures its own copy of the ids, because the caller's vector may no longer
    // exist when the answer arrives.
    Frame::Execute<M::NewsDataReadRequest, M::ProfileDataResponse>(
        {kFunctionName, "ProfileDataResponse"}, M::NewsDataReadRequest(ids), [readList](const M::ProfileDataResponse&) {
            // Matched against the mail list held now, which a refresh may have replaced since the call; an id
            // no longer listed is passed over.
            PF_Profile* profile = Profile();
            if (profile && profile->profileNews && profile->profileNews->newsList) {
                // Each id is searched from the start of the list, so the two orders need not
                // agree. With ids a, b and mails b, a, the first search marks the second mail and
                // the next search marks the first.
                for (const std::string& id : readList)
                    for (const M::Shared<M::JovNews>& news : *profile->profileNews->newsList)
                        if (news && news->NewsId == id) {
                            news->NewsState = M::NewsState::Read;
                            // Ends the search for this id only, so if two mails shared an id, just
                            // the first would be marked.
                            break;
                        }
            }
            // Raised after any answer, even if no listed mail matched.
            Events::PlayFab::OnProfileNewsRead.Call();
        });
}

void ProfileSocialMediaFollowData::Run(M::SocialMediaType socialMediaType) {
    Frame::Execute<M::FollowUsDataRequest, M::FollowUsDataResponse>(
        {kFunctionName, "FollowUsDataResponse"}, M::FollowUsDataRequest(socialMediaType),
        [](const M::FollowUsDataResponse& response) {
            // An answer without the list leaves the follows as they were rather than leaving readers no list.
            if (PF_Profile* profile = Profile(); profile && response.ProfileSocialMediaDataList) {
                // The holder may not exist before the first follow, so it is made before the list
                // is put into it.
                if (!profile->profileSocialMedia) profile->profileSocialMedia = std::make_shared<M::ProfileSocialMedia>();
                profile->profileSocialMedia->ProfileSocialMediaDataList = response.ProfileSocialMediaDataList;
            }
            // Balances are stored before the events below, so a listener to
            // OnVirtualCurrencyChanged reads the amounts after the reward.
            ApplyBalances(response);
            Events::UIMenu::OnSocialMediaFollowed.Call();
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void CurrentLevelData::Run(const std::string& eventName) {
    Frame::Execute<M::ProfileCurrentLevelRequest, M::ProfileCurrentLevelResponse>(
        {kFunctionName, ""}, M::ProfileCurrentLevelRequest(eventName), [](const M::ProfileCurrentLevelResponse& response) {
            // Replaces the mission list without raising an event, so screens see the new progress
            // only when they next read the list.
            if (PF_Profile* profile = Profile(); profile && response.MissionList) profile->missionList = response.MissionList;
        });
}

// The amount is sent as given, zero and negative values included. The cached balance is not
// touched until the answer brings the server's figures, so there is nothing to undo if the call
// fails.
void EditCurrencyData::Run(M::CurrencyCode currencyCode, int amount) {
    Frame::Execute<M::EditCurrencyRequest, M::EditCurrencyResponse>(
        {kFunctionName, ""}, M::EditCurrencyRequest(currencyCode, amount), [](const M::EditCurrencyResponse& response) {
            ApplyBalances(response);
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void EditExperienceData::Run(int experience) {
    Frame::Execute<M::EditExperienceRequest, M::EditExperienceResponse>(
        {kFunctionName, ""}, M::EditExperienceRequest(experience), [](const M::EditExperienceResponse& response) {
            if (PF_Profile* profile = Profile()) {
                // Statistics may be missing when experience arrives first, and the total below
                // needs a place to go. For example, with 500 cached and 50 sent, an answer of 560
                // is stored as 560.
                if (!profile->profileStatistics) profile->profileStatistics = std::make_shared<M::ProfileStatistics>();
                // The server's total, not a sum made here.
                profile->profileStatistics->Experience = response.Experience;
            }
            // The answer can carry balances besides the experience, which is why the currency
            // event is raised here too.
            ApplyBalances(response);
            Events::PlayFab::OnExperienceEarn.Call();
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

}  // namespace PF::Azure_Profile

// The forwarders from here on add no checks; the early returns for a passed ad, an empty read list
// or a missing profile sit in the wrappers.
void PF_AzureProfile::CreateProfile() { PF::Azure_Profile::ProfileDefaultData::Run(); }
void PF_AzureProfile::ProfileDailyLogin() { PF::Azure_Profile::ProfileDailyLoginData::Run(); }
void PF_AzureProfile::ProfileAd(const MAVO3::Server::Domain::Models::AdPlacementData& adPlacementData) {
    PF::Azure_Profile::ProfileAdData::Run(adPlacementData);
}
void PF_AzureProfile::ProfileNews(const std::string& titleId, const std::string& messageId, const std::string& senderId,
                                  const MAVO3::Server::Domain::Models::Map<MAVO3::Server::Domain::Models::Text>& customData) {
    PF::Azure_Profile::ProfileNewsData::Run(titleId, messageId, senderId, customData);
}
void PF_AzureProfile::ProfileNewsRead(const std::vector<std::string>& readList) {
    PF::Azure_Profile::ProfileNewsReadData::Run(readList);
}
void PF_AzureProfile::ProfileSocialMediaFollow(MAVO3::Server::Domain::Models::SocialMediaType socialMediaType) {
    PF::Azure_Profile::ProfileSocialMediaFollowData::Run(socialMediaType);
}
void PF_AzureProfile::EditCurrency(MAVO3::Server::Domain::Models::CurrencyCode currencyCode, int amount) {
    PF::Azure_Profile::EditCurrencyData::Run(currencyCode, amount);
}
void PF_AzureProfile::EditExperience(int experience) { PF::Azure_Profile::EditExperienceData::Run(experience); }

}  // namespace Jov
