/*
 * Turns a completed purchase into a signed receipt of nested JSON: the purchase data as text, a
 * payload with that text and its signature, and the outer receipt with the payload as text. The
 * signer holds its key and package name from construction on.
 */
#include "platform/store/ReceiptSigner.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/crypto/Base64.h"
#include "platform/crypto/KeyFiles.h"

namespace platform::store {

ReceiptSigner::ReceiptSigner(crypto::Ed25519PrivateKey key, std::string packageName)
    : key_(std::move(key)), packageName_(std::move(packageName)) {}

ReceiptSigner ReceiptSigner::FromBackendFolder(const std::filesystem::path& folder, std::string packageName) {
    // The pair has to exist before its private half is loaded; an empty result from Load becomes
    // an exception, so no signer is made without a key.
    const auto paths = crypto::EnsureKeyPair(folder, kKeyBaseName);
    auto key = crypto::Ed25519PrivateKey::Load(paths.privateKey);
    if (!key) throw std::runtime_error("cannot read the receipt key " + paths.privateKey.string());
    return ReceiptSigner(std::move(*key), std::move(packageName));
}

std::string ReceiptSigner::UnifiedReceipt(const PurchaseData& purchase) const {
    // ordered_json keeps the keys in the order the store writes them.
    const nlohmann::ordered_json data = {{"orderId", purchase.orderId},
                                         {"packageName", packageName_},
                                         {"productId", purchase.productId},
                                         {"purchaseTime", purchase.purchaseTime},
                                         {"purchaseState", 0},
                                         {"purchaseToken", purchase.purchaseToken}};
    // Ids that are not UTF-8 are written as U+FFFD: the receipt is still signed over exactly this text.
    constexpr auto kReplace = nlohmann::ordered_json::error_handler_t::replace;
    // Dumped once and kept: the same string is signed and embedded, since any change of spacing or
    // key order would break the signature.
    const std::string json = data.dump(-1, ' ', false, kReplace);
    const nlohmann::ordered_json payload = {{"json", json}, {"signature", crypto::Base64Encode(key_.Sign(json))}};
    const nlohmann::ordered_json receipt = {
        {"Store", "GooglePlay"}, {"TransactionID", purchase.orderId}, {"Payload", payload.dump(-1, ' ', false, kReplace)}};
    return receipt.dump(-1, ' ', false, kReplace);
}

}  // namespace platform::store
