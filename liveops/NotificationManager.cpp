/*
 * Ties the Android module's token request to the sign-in event; a local notification's arguments
 * are taken and dropped.
 */
#include "liveops/NotificationManager.h"

#include "core/events/groups/PlayFab.h"

namespace Jov {

void NotificationManager::OnEnabled() { _hooks.Add(Events::PlayFab::OnLoggedIn, {this, &NotificationManager::OnLoggedIn}); }

void NotificationManager::ScheduleLocalNotification(const std::string&, const std::string&,
                                                    std::chrono::system_clock::time_point) {}

}  // namespace Jov
