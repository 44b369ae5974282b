#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Operation.h"

namespace engine {
class Runtime;
}

namespace platform::push {

// A device-token request: done at once, with a token only when one was sent to the device.
class TokenOperation : public engine::Operation {
public:
    const std::optional<std::string>& Token() const { return *token_; }

private:
    friend class PushNotifications;
    std::shared_ptr<std::optional<std::string>> token_ = std::make_shared<std::optional<std::string>>();
};

struct LocalNotification {
    std::string title;
    std::string body;
    std::chrono::system_clock::time_point fireDate;
};

// The push-notification service and its Android module. One per engine runtime:
// engine::Runtime::Current().System<PushNotifications>(). It records what it is asked and delivers nothing
// by itself: no device token exists unless a test sends one. The push app id and tokens are never logged.
class PushNotifications {
public:
    explicit PushNotifications(engine::Runtime&) {}
    PushNotifications(const PushNotifications&) = delete;
    PushNotifications& operator=(const PushNotifications&) = delete;

    void Initialize(const std::string& pushAppId);
    bool IsInitialized() const { return pushAppId_.has_value(); }

    // The Android module.
    void Init() { ++moduleInits_; }
    TokenOperation GetTokenAsync();
    void ScheduleLocalNotification(const std::string& title, const std::string& body,
                                   std::chrono::system_clock::time_point fireDate);

    // Test controls.
    void SendDeviceToken(std::string token) { deviceToken_ = std::move(token); }
    const std::optional<std::string>& PushAppId() const { return pushAppId_; }
    int ModuleInits() const { return moduleInits_; }
    int TokenRequests() const { return tokenRequests_; }
    const std::vector<LocalNotification>& ScheduledNotifications() const { return scheduled_; }

private:
    std::optional<std::string> pushAppId_;
    std::optional<std::string> deviceToken_;
    int moduleInits_ = 0;
    int tokenRequests_ = 0;
    std::vector<LocalNotification> scheduled_;
};

}  // namespace platform::push
