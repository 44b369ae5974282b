#pragma once

#include <string>

#include "backend/PF_Part.h"

namespace Jov {

// Registers the device's push token with the backend, so that it can reach the signed-in player.
class PF_Notification : public PF_Part {
public:
    void Init(PlayFabManager* pm) {
        playFabManager = pm;
        _isInitialized = true;
    }

    static constexpr const char* kConfirmationMessage = "Push notifications registered successfully";

    // Each registration is one request; a failure raises the error event and the next token tries again.
    void AndroidDevicePushNotificationRegistration(const std::string& deviceToken);
    void RegisterForIOSPushNotification(const std::string& deviceToken);
};

}  // namespace Jov
