/*
 * Passes the token request on to the push service held by the current engine runtime.
 */
#include "liveops/NotificationAndroidModule.h"

#include "engine/Runtime.h"
#include "platform/push/PushNotifications.h"

namespace Jov {

void NotificationAndroidModule::GetTokenAsync() {
    engine::Runtime::Current().System<platform::push::PushNotifications>().GetTokenAsync();
}

}  // namespace Jov
