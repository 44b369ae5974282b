#include <memory>

#include "backend/PF_Achievement.h"
#include "backend/PF_Economy.h"
#include "backend/PF_Notification.h"
#include "backend/PF_Profile.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

using namespace platform::backend;

namespace {

void RaiseError(const PlayFabError& error) {
    PlayFabError copy = error;
    Events::PlayFab::OnPlayFabError.Call(copy);
}

}  // namespace

// ---- catalogue ----

void PF_Economy::Init(PlayFabManager* pm) {
    playFabManager = pm;
    _isInitialized = true;
    Events::PlayFab::OnInitializedEconomy.Call();
    if (GameManager::Instance) GameManager::Instance->IsPfEconomyInitialized = true;
}

// ---- profile ----

PF_Profile::PF_Profile()
    : profileGeneral(std::make_shared<MAVO3::Server::Domain::Models::ProfileGeneral>()),
      profileDailyLogin(std::make_shared<MAVO3::Server::Domain::Models::ProfileDailyLogin>()) {}

void PF_Profile::Init(PlayFabManager* pm) {
    playFabManager = pm;
    _isInitialized = true;
}

void PF_Profile::ProfileStateChange(MAVO3::Server::Domain::Models::ProfileState state) {
    if (!profileGeneral) profileGeneral = std::make_shared<MAVO3::Server::Domain::Models::ProfileGeneral>();
    profileGeneral->ProfileState = state;
}

// ---- achievement counters ----

void PF_Achievement::Init(PlayFabManager* pm) {
    playFabManager = pm;
    if (pm) pm->Host(InitAll());
}

engine::Routine PF_Achievement::InitAll() {
    GetStatisticsOtherData();
    co_await engine::Wait::Until([this] { return statisticsOtherReady; });
    _isInitialized = true;
}

void PF_Achievement::GetStatisticsOtherData() {
    GetPlayerStatisticsRequest request;
    request.Names = std::vector<std::string>{"PlayTime", "TotalDistance", "CriminalCount",
                                             "CleanCount", "OilCount", "LuckyWheelSpinCount"};
    PlayFabClientAPI::GetPlayerStatistics(
        request,
        [this](const GetPlayerStatisticsResult& result) {
            MapStatisticsOther(result.Statistics);
            statisticsOtherReady = true;
        },
        RaiseError);
}

void PF_Achievement::MapStatisticsOther(const std::vector<StatisticValue>& statistics) {
    auto& s = achievementStatistics;
    for (const StatisticValue& entry : statistics) {
        if (entry.StatisticName.empty()) continue;
        const int value = static_cast<int>(entry.Value);
        if (entry.StatisticName == "PlayTime") s.PlayTime = value;
        else if (entry.StatisticName == "TotalDistance") s.TotalDistance = value;
        else if (entry.StatisticName == "CriminalCount") s.CriminalCount = value;
        else if (entry.StatisticName == "CleanCount") s.CleanCount = value;
        else if (entry.StatisticName == "OilCount") s.OilCount = value;
        else if (entry.StatisticName == "LuckyWheelSpinCount") s.LuckyWheelSpinCount = value;
    }
}

// ---- push registration ----

void PF_Notification::AndroidDevicePushNotificationRegistration(const std::string& deviceToken) {
    AndroidDevicePushNotificationRegistrationRequest request;
    request.DeviceToken = deviceToken;
    request.SendPushNotificationConfirmation = true;
    request.ConfirmationMessage = kConfirmationMessage;
    PlayFabClientAPI::AndroidDevicePushNotificationRegistration(
        request, [](const AndroidDevicePushNotificationRegistrationResult&) { engine::Log::Info("Push Registration Successful"); },
        RaiseError);
}

void PF_Notification::RegisterForIOSPushNotification(const std::string& deviceToken) {
    RegisterForIOSPushNotificationRequest request;
    request.DeviceToken = deviceToken;
    PlayFabClientAPI::RegisterForIOSPushNotification(
        request, [](const RegisterForIOSPushNotificationResult&) { engine::Log::Info("Push Registration Successful"); },
        RaiseError);
}

}  // namespace Jov
