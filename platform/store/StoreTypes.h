#pragma once

namespace platform::store {

enum class ProductType { Consumable, NonConsumable };

// The stores the standard module can talk to; the game is fixed to Google Play.
enum class AppStore { GooglePlay };

enum class InitializationFailureReason { Unavailable, NoProducts, NotConfigured };

enum class PurchaseFailureReason {
    Unavailable,
    AlreadyPending,
    ProductUnavailable,
    BadSignature,
    Cancelled,
    Declined,
    Duplicate,
    Unknown
};

// What the listener answers for a completed purchase: close the transaction, or keep it open until the game
// confirms it (after its backend accepted the receipt).
enum class PurchaseProcessingResult { Complete, Pending };

const char* NameOf(InitializationFailureReason reason);
const char* NameOf(PurchaseFailureReason reason);

}  // namespace platform::store
