#pragma once

namespace Jov {

// The Android side of the push notifications. It asks the platform for the device token and does nothing
// with the answer: no token is handed to the backend by this build.
class NotificationAndroidModule {
public:
    void Init() {}
    // Starts the platform's token request, which completes at once.
    void GetTokenAsync();
};

}  // namespace Jov
