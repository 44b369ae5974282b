/*
 * Checks how store receipts signed with a key are turned into items and currency. Each test builds
 * the purchase text, signs it with the fixture's receipt key, sends it through the Google Play or
 * iOS call and looks at the fulfilment and the inventory. Two rules run through the tests: the
 * signed text alone decides what is granted, and a purchase token can be redeemed once, whoever
 * sends it. Receipts that are refused as not genuine must leave their token free for the real one.
 */
#include <gtest/gtest.h>

#include "platform/backend/service/Database.h"
#include "support/backend/BackendFixture.h"
#include "platform/crypto/Crypto.h"

namespace {

using backend_testing::Json;
using backend_testing::ServiceFixture;
namespace crypto = platform::crypto;
namespace service = platform::backend::service;

// The helpers split the work so that a test can break one stage at a time: the purchase data, the
// signature over it, or the request around both.
class ReceiptCallsTest : public ServiceFixture {
protected:
    // These defaults describe a completed purchase that the service accepts, so changing one field
    // is enough to make a refusal case. The order id contains the token, which the last test
    // relies on.
    static Json PurchaseData(const std::string& product, const std::string& token) {
        return {{"orderId", "GPA.0000-" + token},
                {"packageName", "com.example.trucks"},
                {"productId", product},
                {"purchaseTime", 1772445600000},
                {"purchaseState", 0},
                {"purchaseToken", token}};
    }
    // Takes the purchase data as finished text, because the signature covers its exact characters
    // and a changed copy would no longer match.
    static Json Receipt(const std::string& purchaseData, const std::string& signature,
                        const std::string& currency = "USD", std::int64_t price = 199) {
        return {{"CurrencyCode", currency},
                {"PurchasePrice", price},
                {"ReceiptJson", purchaseData},
                {"Signature", signature}};
    }
    // The text is produced once and used both for signing and for sending, so the two cannot
    // differ.
    Json Signed(const Json& data, const std::string& currency = "USD", std::int64_t price = 199) {
        const std::string text = data.dump();
        return Receipt(text, crypto::Base64Encode(receiptKey.Sign(text)), currency, price);
    }
    Json Inventory(const std::string& ticket) { return Ok(ticket, "GetUserInventory"); }
};

TEST_F(ReceiptCallsTest, AValidReceiptGrantsItsPackOnceForEveryone) {
    // The second player is there to show that a used token is used for everybody, not just for the
    // buyer.
    const std::string buyer = SignIn("device-1"), other = SignIn("device-2");
    const Json receipt = Signed(PurchaseData("zanvo_diamond_100", "token-1"));

    const Json fulfilments = Ok(buyer, "ValidateGooglePlayPurchase", receipt)["Fulfilments"];
    ASSERT_EQ(fulfilments.size(), 1u);
    ASSERT_EQ(fulfilments[0]["Items"].size(), 1u);
    EXPECT_EQ(fulfilments[0]["Items"][0]["ItemId"], "zanvo_diamond_100");
    EXPECT_EQ(fulfilments[0]["Items"][0]["ItemClass"], "Diamond");
    // Currency and price are repeated from the request; they have no part in what is granted.
    EXPECT_EQ(fulfilments[0]["CurrencyCode"], "USD");
    EXPECT_EQ(fulfilments[0]["PurchasePrice"], 199);
    EXPECT_EQ(Inventory(buyer)["Balances"]["DM"], 100);
    // The diamond pack is credited as 100 DM and leaves no item behind.
    EXPECT_TRUE(Inventory(buyer)["Items"].empty());

    // The identical receipt is refused with 1022, for the buyer and for the other player alike.
    EXPECT_EQ(ErrorCodeOf(Call(buyer, "ValidateGooglePlayPurchase", receipt)), 1022);
    EXPECT_EQ(ErrorCodeOf(Call(other, "ValidateGooglePlayPurchase", receipt)), 1022);
    EXPECT_EQ(Inventory(buyer)["Balances"]["DM"], 100);
    EXPECT_EQ(Inventory(other)["Balances"]["DM"], 0);
}

TEST_F(ReceiptCallsTest, ReceiptsThatAreNotGenuineAreRefusedAndLeaveTheTokenUnused) {
    const Json genuine = PurchaseData("zanvo_diamond_100", "token-1");
    const std::string text = genuine.dump();
    const std::string signature = crypto::Base64Encode(receiptKey.Sign(text));
    // Copies the genuine data and changes one field. Signing the copy afterwards gives a valid
    // signature, so the refusal has to come from the field itself.
    auto with = [&](const char* key, Json value) {
        Json data = genuine;
        data[key] = std::move(value);
        return data;
    };
    std::string edited = text;
    // 17 is the length of the product id being replaced. The text stays well formed, but the
    // signature still belongs to the unedited one.
    edited.replace(edited.find("zanvo_diamond_100"), 17, "zanvo_diamond_999");

    struct Case {
        const char* what;
        Json request;
        int code;
    };
    // Code 1020 covers receipts that do not hold as proof of a purchase, 1021 those that are
    // properly signed but name a product not sold for real money, and 1000 a request that lacks
    // the receipt text. The foreign key case signs the right text, so only the key is wrong there.
    const Case cases[] = {
        {"signed with a foreign key", Receipt(text, crypto::Base64Encode(foreignKey.Sign(text))), 1020},
        {"an edited purchase text", Receipt(edited, signature), 1020},
        {"a signature that is not base64", Receipt(text, "not base64!"), 1020},
        {"another app's package", Signed(with("packageName", "com.other.game")), 1020},
        {"a purchase that is not completed", Signed(with("purchaseState", 1)), 1020},
        {"an empty purchase token", Signed(with("purchaseToken", "")), 1020},
        {"signed text that is no object", Receipt("[1]", crypto::Base64Encode(receiptKey.Sign("[1]"))), 1020},
        {"a product sold for game currency", Signed(with("productId", "truck_a_000")), 1021},
        {"a product nobody sells", Signed(with("productId", "zanvo_diamond_999")), 1021},
        {"no receipt text", Json{{"CurrencyCode", "USD"}, {"PurchasePrice", 199}, {"Signature", signature}}, 1000},
    };
    const std::string ticket = SignIn("device-1");
    // Most cases carry the same token-1, so a refusal that marked it as used would make the final
    // redemption fail.
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorCodeOf(Call(ticket, "ValidateGooglePlayPurchase", c.request)), c.code) << c.what;
        EXPECT_EQ(Inventory(ticket)["Balances"]["DM"], 0) << c.what;
    }
    // None of them used up the token: the genuine receipt still redeems.
    Ok(ticket, "ValidateGooglePlayPurchase", Receipt(text, signature));
    // Exactly one pack of 100, so none of the refused requests was credited late.
    EXPECT_EQ(Inventory(ticket)["Balances"]["DM"], 100);
}

TEST_F(ReceiptCallsTest, TheClientsCurrencyAndPriceDecideNothing) {
    const std::string ticket = SignIn("device-1");
    Ok(ticket, "ValidateGooglePlayPurchase", Signed(PurchaseData("zanvo_diamond_100", "token-1"), "XXX", 0));
    // A different token is needed, or this would be refused as a repeat. The price does not fit in
    // 32 bits and is still accepted.
    Ok(ticket, "ValidateGooglePlayPurchase", Signed(PurchaseData("zanvo_diamond_100", "token-2"), "EUR", 4000000000));
    // Each receipt grants the pack's own 100 DM, whether the client claims a price of 0 or of
    // 4000000000: 100 + 100 = 200.
    EXPECT_EQ(Inventory(ticket)["Balances"]["DM"], 200);
}

TEST_F(ReceiptCallsTest, AnOwnedUniqueProductStillUsesUpItsReceipt) {
    const std::string ticket = SignIn("device-1");
    const Json first = Ok(ticket, "ValidateGooglePlayPurchase", Signed(PurchaseData("truck_c_002", "token-1")));
    ASSERT_EQ(first["Fulfilments"][0]["Items"].size(), 1u);
    EXPECT_EQ(first["Fulfilments"][0]["Items"][0]["ItemClass"], "Truck");

    // A new token for a product that is already owned: the receipt is valid, but there is nothing
    // left to give.
    const Json again = Signed(PurchaseData("truck_c_002", "token-2"));
    // The call succeeds with an empty list and not with an error, unlike PurchaseItem, which
    // refuses an owned unique item with 1014.
    EXPECT_TRUE(Ok(ticket, "ValidateGooglePlayPurchase", again)["Fulfilments"][0]["Items"].empty());
    // The empty fulfilment has spent the token all the same, so it cannot be redeemed later.
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "ValidateGooglePlayPurchase", again)), 1022);
    EXPECT_EQ(Inventory(ticket)["Items"].size(), 1u);
}

TEST_F(ReceiptCallsTest, ProductsMapToRealMoneyItemsAndToOfferProducts) {
    // Adds an offer whose product id differs from its item id, priced in RM, so that the receipt
    // has to be matched through DefaultProduct. Its last date lies in the year 2000.
    Rebuild([](service::SeedContent& seed) {
        service::CatalogueItem offer;
        offer.itemId = "offer_world";
        offer.itemClass = "SpecialOffer";
        offer.displayName = "World offer";
        offer.customData = {{"DefaultProduct", "offer_world_product"},
                            {"ConsumableType", "ConsumeAndAvailability"},
                            {"LastConsumeDate", {{"Hour", 0}, {"Day", 1}, {"Month", 1}, {"Year", 2000}}},
                            {"AvailabilityMinute", 60},
                            {"FirstFreeItemId", ""}};
        offer.bundle = service::CatalogueBundle{{"truck_b_001"}, {{"DM", 500}}, {}};
        seed.catalogue.push_back(offer);
        seed.stores.push_back({"store_special_offer", {{"offer_world", {{"RM", 999}}}}});
    });
    const std::string ticket = SignIn("device-1");

    // Here the product id is the item id itself, the plain way of matching.
    const Json spins = Ok(ticket, "ValidateGooglePlayPurchase", Signed(PurchaseData("zanvo_lucky_spin_20", "t-1")));
    EXPECT_EQ(spins["Fulfilments"][0]["Items"][0]["CustomData"], Json({{"RemainingCount", "20"}}));

    // The offer is honoured by receipt even after its last date: the player has paid.
    const Json items = Ok(ticket, "ValidateGooglePlayPurchase",
                          Signed(PurchaseData("offer_world_product", "t-2")))["Fulfilments"][0]["Items"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["ItemId"], "offer_world");
    EXPECT_EQ(items[1]["ItemId"], "truck_b_001");
    // The truck hangs on the offer's instance, just as it would after a purchase for game
    // currency.
    EXPECT_EQ(items[1]["ParentInstanceId"], items[0]["ItemInstanceId"]);
    // All 500 come from the offer's bundle; the spin ticket adds no diamonds.
    EXPECT_EQ(Inventory(ticket)["Balances"]["DM"], 500);
}

TEST_F(ReceiptCallsTest, IosReceiptsShareTheSignedFormAndTheTokenRegister) {
    const std::string ticket = SignIn("device-1");
    const std::string text = PurchaseData("zanvo_diamond_100", "token-1").dump();
    const std::string signature = crypto::Base64Encode(receiptKey.Sign(text));
    // The iOS form packs text and signature into a second JSON object, which is sent as a string.
    // The purchase text is therefore encoded twice and must come out unchanged for the signature
    // to match.
    const Json wrapper = {{"json", text}, {"signature", signature}};
    const Json request = {{"CurrencyCode", "USD"}, {"PurchasePrice", 199}, {"ReceiptData", wrapper.dump()}};

    Ok(ticket, "ValidateIOSReceipt", request);
    EXPECT_EQ(Inventory(ticket)["Balances"]["DM"], 100);
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "ValidateIOSReceipt", request)), 1022);
    // The same token is refused by the other platform's call too, so both share one register of
    // used tokens.
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "ValidateGooglePlayPurchase", Receipt(text, signature))), 1022);

    // Sends the purchase text without its wrapper, so there is no signature to check. Its token is
    // already used, yet the answer is 1020 and not 1022: the form is judged before the register is
    // asked.
    const Json unwrapped = {{"CurrencyCode", "USD"}, {"PurchasePrice", 199}, {"ReceiptData", text}};
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "ValidateIOSReceipt", unwrapped)), 1020);
}

TEST_F(ReceiptCallsTest, NoPurchaseTokenIsStoredInTheClear) {
    const std::string ticket = SignIn("device-1");
    Ok(ticket, "ValidateGooglePlayPurchase", Signed(PurchaseData("zanvo_diamond_100", "secret-token-value")));
    // Reads the table directly, since no call used here returns what is kept about a receipt.
    auto rows = service().db().Prepare("SELECT token_hash, order_id_hash, product_id FROM receipts_used");
    ASSERT_TRUE(rows.Step());
    // The stored value is the plain SHA-256 of the token in hex, so a repeated token gives the
    // same value and can be recognised.
    EXPECT_EQ(rows.Text(0), crypto::Sha256Hex("secret-token-value"));
    // The order id was built from the token, so storing it as it came would give the token away in
    // this column.
    EXPECT_EQ(rows.Text(1).find("secret-token-value"), std::string::npos);
    EXPECT_EQ(rows.Text(2), "zanvo_diamond_100");
}

}  // namespace
