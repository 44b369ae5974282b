/*
 * Turns the store's two kinds of failure reason into text spelled like the enumerators; each
 * result is a string literal, so it stays valid for the whole run and nobody frees it.
 */
#include "platform/store/StoreTypes.h"

namespace platform::store {

const char* NameOf(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::Unavailable: return "Unavailable";
        case InitializationFailureReason::NoProducts: return "NoProducts";
        case InitializationFailureReason::NotConfigured: return "NotConfigured";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; without a default
    // label a compiler can still warn about an enumerator that has no case.
    return "Unknown";
}

const char* NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::Unavailable: return "Unavailable";
        case PurchaseFailureReason::AlreadyPending: return "AlreadyPending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::BadSignature: return "BadSignature";
        case PurchaseFailureReason::Cancelled: return "Cancelled";
        case PurchaseFailureReason::Declined: return "Declined";
        case PurchaseFailureReason::Duplicate: return "Duplicate";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

}  // namespace platform::store
