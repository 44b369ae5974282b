// Real-money receipts: verified against the store stand-in's public key, redeemed once per purchase token.
#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/Inventory.h"
#include "platform/backend/service/RequestFields.h"
#include "platform/backend/service/ServiceError.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/crypto/Crypto.h"

namespace platform::backend::service {
namespace {

constexpr std::size_t kMaxReceiptLength = 16 * 1024;
constexpr std::size_t kMaxSignatureLength = 1024;
constexpr std::size_t kMaxCurrencyCodeLength = 16;
constexpr const char* kSpecialOfferStore = "store_special_offer";

struct Purchase {
    std::string productId, orderId, token;
};

[[noreturn]] void Invalid(const std::string& why) { Refuse(ErrorCode::InvalidReceipt, why); }

const std::string* TextField(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

// The signature is checked before anything in the purchase data is read, so nothing unsigned is acted on.
Purchase VerifyPurchase(CallContext& ctx, const std::string& purchaseData, const std::string& signatureText) {
    const crypto::Ed25519PublicKey* key = ctx.service.ReceiptKey();
    if (key == nullptr) Invalid("receipts cannot be verified");
    const auto signature = crypto::Base64Decode(signatureText);
    if (!signature || !key->Verify(purchaseData, *signature)) Invalid("the receipt signature is not valid");

    const Json data = Json::parse(purchaseData, nullptr, false);
    if (!data.is_object()) Invalid("the receipt is malformed");
    const std::string* packageName = TextField(data, "packageName");
    if (packageName == nullptr || *packageName != ctx.config.receiptPackageName)
        Invalid("the receipt is for another app");
    const auto state = data.find("purchaseState");
    if (state == data.end() || !state->is_number_integer() || state->get<std::int64_t>() != 0)
        Invalid("the purchase is not completed");
    const std::string* token = TextField(data, "purchaseToken");
    const std::string* productId = TextField(data, "productId");
    const std::string* orderId = TextField(data, "orderId");
    if (token == nullptr || token->empty() || productId == nullptr || productId->empty() || orderId == nullptr)
        Invalid("the receipt is malformed");
    return {*productId, *orderId, *token};
}

// A product is a store item whose first price is real money, or a special offer registered under another
// product id.
const CatalogueItem* ProductItem(const SeedContent& seed, const std::string& productId) {
    for (const Store& store : seed.stores)
        if (const StoreItem* entry = store.Find(productId);
            entry && !entry->prices.empty() && entry->prices.front().code == "RM")
            if (const CatalogueItem* item = seed.FindItem(productId)) return item;
    if (const Store* offers = seed.FindStore(kSpecialOfferStore))
        for (const StoreItem& entry : offers->items) {
            const CatalogueItem* item = seed.FindItem(entry.itemId);
            if (item == nullptr || !item->customData.is_object()) continue;
            const std::string* product = TextField(item->customData, "DefaultProduct");
            if (product != nullptr && !product->empty() && *product == productId) return item;
        }
    return nullptr;
}

Json Redeem(CallContext& ctx, const std::string& purchaseData, const std::string& signature, const char* storeName,
            const std::string& currencyCode, std::int64_t price) {
    const Purchase purchase = VerifyPurchase(ctx, purchaseData, signature);
    const CatalogueItem* item = ProductItem(ctx.seed, purchase.productId);
    if (item == nullptr) Refuse(ErrorCode::ReceiptProductUnknown, "the receipt's product is not sold here");

    // Keyed by the token alone, across all players: a receipt is redeemed once, by anyone.
    const std::string tokenHash = crypto::Sha256Hex(purchase.token);
    auto used = ctx.db.Prepare("SELECT 1 FROM receipts_used WHERE token_hash = ?");
    used.Bind(1, tokenHash);
    if (used.Step()) Refuse(ErrorCode::ReceiptAlreadyUsed, "the receipt was already used");

    // An owned unique item is skipped by the grant, but the receipt still counts as used so that a retry does
    // not charge the player again. What is granted comes from the verified product only; the client's currency
    // and price are kept for the record.
    const std::vector<ItemInstance> granted = Grant(ctx, item->itemId);
    ctx.db
        .Prepare(
            "INSERT INTO receipts_used(token_hash, player_id, product_id, order_id_hash, store, currency_code, price, "
            "validated_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
        .BindAll(tokenHash, ctx.playerId, purchase.productId, crypto::Sha256Hex(purchase.orderId), storeName,
                 currencyCode, price, ctx.now)
        .Run();

    Json fulfilment = {
        {"Items", ItemInstanceListJson(granted)}, {"CurrencyCode", currencyCode}, {"PurchasePrice", price}};
    return {{"Fulfilments", Json::array({std::move(fulfilment)})}};
}

Json ValidateGooglePlayPurchase(CallContext& ctx, const Json& body) {
    const std::string currencyCode = RequireString(body, "CurrencyCode", kMaxCurrencyCodeLength);
    const std::int64_t price = RequireInt(body, "PurchasePrice", 0, UINT32_MAX);
    const std::string receipt = RequireString(body, "ReceiptJson", kMaxReceiptLength);
    const std::string signature = RequireString(body, "Signature", kMaxSignatureLength);
    return Redeem(ctx, receipt, signature, "GooglePlay", currencyCode, price);
}

// The iOS form carries the same signed purchase data, wrapped as {"json", "signature"}.
Json ValidateIOSReceipt(CallContext& ctx, const Json& body) {
    const std::string currencyCode = RequireString(body, "CurrencyCode", kMaxCurrencyCodeLength);
    const std::int64_t price = RequireInt(body, "PurchasePrice", INT32_MIN, INT32_MAX);
    const std::string receiptData = RequireString(body, "ReceiptData", kMaxReceiptLength + kMaxSignatureLength + 64);
    const Json wrapper = Json::parse(receiptData, nullptr, false);
    if (!wrapper.is_object()) Invalid("the receipt is malformed");
    const std::string* purchaseData = TextField(wrapper, "json");
    const std::string* signature = TextField(wrapper, "signature");
    if (purchaseData == nullptr || signature == nullptr) Invalid("the receipt is malformed");
    return Redeem(ctx, *purchaseData, *signature, "AppleAppStore", currencyCode, price);
}

}  // namespace

void RegisterReceiptCalls(BackendService& service) {
    service.Register("ValidateGooglePlayPurchase", {ValidateGooglePlayPurchase, true});
    service.Register("ValidateIOSReceipt", {ValidateIOSReceipt, true});
}

}  // namespace platform::backend::service
