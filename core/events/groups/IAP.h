#pragma once

#include "core/events/EventGroup.h"

// IAP: store purchases handed to the backend, store outcomes.
// 8 events in order, each with its argument types.
#define JOV_EVENTS_IAP(EVENT) \
    EVENT(ValidateIOSReceipt, const std::string&, const std::string&, int) \
    EVENT(ValidateGooglePlayPurchase, Args::GooglePurchase&, const std::string&, std::uint32_t) \
    EVENT(WaitingProcessClose, bool) \
    EVENT(InitializationFail) \
    EVENT(ProductFail) \
    EVENT(PurchaseSuccess) \
    EVENT(IOS_RestoreSuccess) \
    EVENT(IOS_RestoreFail)

namespace Jov::Events::IAP {
JOV_EVENTS_IAP(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::IAP
