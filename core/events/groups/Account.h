#pragma once

#include "core/events/EventGroup.h"

// Account: social sign-in results and account linking.
// 14 events in order, each with its argument types.
#define JOV_EVENTS_ACCOUNT(EVENT) \
    EVENT(WaitingProcess, bool) \
    EVENT(FacebookLoggedIn, const std::string&) \
    EVENT(FacebookLoginFailed) \
    EVENT(FacebookEMail, const std::string&) \
    EVENT(GoogleLoggedIn, const std::string&) \
    EVENT(GoogleLoginFailed) \
    EVENT(GoogleEMail, const std::string&) \
    EVENT(AppleLoggedIn, const std::string&) \
    EVENT(AppleLoginFailed) \
    EVENT(AppleEMail, const std::string&) \
    EVENT(AppleLink, const std::string&) \
    EVENT(OnAppleLink) \
    EVENT(GoogleLink, const std::string&) \
    EVENT(OnGoogleLink)

namespace Jov::Events::Account {
JOV_EVENTS_ACCOUNT(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Account
