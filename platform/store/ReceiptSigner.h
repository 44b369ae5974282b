#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/crypto/Ed25519PrivateKey.h"

namespace platform::store {

// One completed Google Play purchase, as the purchase data names it.
struct PurchaseData {
    std::string orderId;
    std::string productId;
    std::int64_t purchaseTime = 0;  // milliseconds since the epoch, UTC
    std::string purchaseToken;
};

// Writes the unified receipts of completed purchases, signed with the private key of the receipt pair the
// backend trusts:
//   {"Store": "GooglePlay", "TransactionID": order id, "Payload": {"json": purchase data, "signature": …}}
// with "Payload" as text, the purchase data {"orderId", "packageName", "productId", "purchaseTime",
// "purchaseState" 0, "purchaseToken"} as text, and the signature the standard base64 of the Ed25519
// signature over the exact bytes of that text.
class ReceiptSigner {
public:
    static constexpr const char* kKeyBaseName = "receipt";  // receipt_private.pem, receipt_public.pem

    ReceiptSigner(crypto::Ed25519PrivateKey key, std::string packageName);

    // The pair the backend keeps in its folder, made there at first use by whichever side starts first.
    // Throws std::runtime_error when the key files cannot be made or read.
    static ReceiptSigner FromBackendFolder(const std::filesystem::path& folder, std::string packageName);

    std::string UnifiedReceipt(const PurchaseData& purchase) const;

private:
    crypto::Ed25519PrivateKey key_;
    std::string packageName_;
};

}  // namespace platform::store
