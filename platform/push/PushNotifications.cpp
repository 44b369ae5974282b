/*
 * Keeps push requests in memory, and hands back token operations that are already complete.
 */
#include "platform/push/PushNotifications.h"

namespace platform::push {

void PushNotifications::Initialize(const std::string& pushAppId) { pushAppId_ = pushAppId; }

TokenOperation PushNotifications::GetTokenAsync() {
    ++tokenRequests_;
    // The token is copied into this operation, so one sent later reaches only operations requested
    // after it.
    TokenOperation operation;
    *operation.token_ = deviceToken_;
    operation.Complete();
    return operation;
}

void PushNotifications::ScheduleLocalNotification(const std::string& title, const std::string& body,
                                                  std::chrono::system_clock::time_point fireDate) {
    scheduled_.push_back({title, body, fireDate});
}

}  // namespace platform::push
