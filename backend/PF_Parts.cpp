/*
 * Fetches six gameplay counters for the achievement part and hands device push tokens to PlayFab
 * for the notification part. The counters travel from the statistics request through a
 * name-by-name mapping into achievementStatistics, and a flag set after the mapping lets the
 * waiting start-up routine report the part as ready. Token registration stands apart from that
 * flow: each call sends one request and keeps nothing.
 */
#include "backend/PF_Achievement.h"
#include "backend/PF_Azure.h"
#include "backend/PF_Notification.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

using namespace platform::backend;

// ---- achievement counters ----

void PF_Achievement::Init(PlayFabManager* pm) {
    playFabManager = pm;
    if (pm) pm->Host(InitAll());
}

engine::Routine PF_Achievement::InitAll() {
    // The request is sent first and the wait then watches the flag its success callback sets. A
    // failed request goes to the service error event and leaves the flag false, so the part does
    // not report itself ready.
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
        PF::Frame::RaiseServiceError);
}

// A statistic missing from the answer leaves its counter as it was, and an unknown name is
// ignored.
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
    // Asks PlayFab to push the confirmation text to the device once the token is registered.
    request.SendPushNotificationConfirmation = true;
    request.ConfirmationMessage = kConfirmationMessage;
    PlayFabClientAPI::AndroidDevicePushNotificationRegistration(
        request, [](const AndroidDevicePushNotificationRegistrationResult&) { engine::Log::Info("Push Registration Successful"); },
        PF::Frame::RaiseServiceError);
}

void PF_Notification::RegisterForIOSPushNotification(const std::string& deviceToken) {
    RegisterForIOSPushNotificationRequest request;
    request.DeviceToken = deviceToken;
    PlayFabClientAPI::RegisterForIOSPushNotification(
        request, [](const RegisterForIOSPushNotificationResult&) { engine::Log::Info("Push Registration Successful"); },
        PF::Frame::RaiseServiceError);
}

}  // namespace Jov
