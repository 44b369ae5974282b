#pragma once

#include <chrono>
#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "liveops/NotificationAndroidModule.h"

namespace Jov {

// The push-notification manager: it takes part in the start-up and, on each sign-in, starts the Android
// module's token request. Local notifications are not scheduled.
class NotificationManager : public engine::Component {
public:
    // Never set: nothing reaches the manager through it.
    static inline engine::Ref<NotificationManager> Instance;

    void OnCreated() override { _notificationAndroidModule = NotificationAndroidModule{}; }
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    void ScheduleLocalNotification(const std::string& title, const std::string& body,
                                   std::chrono::system_clock::time_point fireDate);

private:
    void OnLoggedIn() { _notificationAndroidModule.GetTokenAsync(); }

    bool _isInitialized = false;
    NotificationAndroidModule _notificationAndroidModule;
    EventHooks _hooks;
};

}  // namespace Jov
