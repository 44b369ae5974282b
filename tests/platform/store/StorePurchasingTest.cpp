/*
 * Buys products through the store with a listener that writes down every call, and checks what it
 * heard and in which order. Store() gives the run's store its signer and prices, Initialize()
 * hands over the products and waits for the controller, and purchases are then answered as the
 * engine steps. Transactions are kept in a file in the device folder, which outlives
 * RestartRuntime, so one test can play several runs on the same device. Receipts are signed with
 * the key pair in the backend's folder, and the first test has a backend service check one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/service/BackendService.h"
#include "platform/store/StorePurchasing.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/backend/BackendFixture.h"

namespace {

namespace store = platform::store;
constexpr const char* kDiamonds = "zanvo_diamond_100";
using store::Decimal;
using store::PurchaseOutcome;
using testing_support::ScratchFolder;

// Records every call of the store, and answers purchases as told.
class StoreEar : public store::IStoreListener {
public:
    // Complete closes the transaction once ProcessPurchase returns, while Pending leaves it open
    // until ConfirmPending.
    store::PurchaseProcessingResult answer = store::PurchaseProcessingResult::Complete;
    std::vector<std::string> calls;
    std::vector<std::string> receipts;
    // Null until OnInitialized. It belongs to the current run, so a test replaces the whole
    // listener after a restart; with the old pointer still set, Initialize would not wait and
    // would return the former controller.
    store::StoreController* controller = nullptr;

    void OnInitialized(store::StoreController& c, store::StoreExtensions&) override {
        controller = &c;
        calls.push_back("initialized");
    }
    void OnInitializeFailed(store::InitializationFailureReason reason) override {
        calls.push_back(std::string("initializeFailed ") + store::NameOf(reason));
    }
    // Recorded with its message, unlike the overload above, so a test can tell which of the two
    // was called.
    void OnInitializeFailed(store::InitializationFailureReason reason, const std::string& message) override {
        calls.push_back(std::string("initializeFailed ") + store::NameOf(reason) + ": " + message);
    }
    store::PurchaseProcessingResult ProcessPurchase(const store::PurchaseEventArgs& args) override {
        // The transaction id is part of the entry, so two equal entries mean the same transaction
        // was delivered twice.
        calls.push_back("process " + args.purchasedProduct->id() + " " + args.purchasedProduct->transactionID());
        receipts.push_back(args.purchasedProduct->receipt());
        return answer;
    }
    void OnPurchaseFailed(const store::Product& product, store::PurchaseFailureReason reason) override {
        calls.push_back("failed " + product.id() + " " + store::NameOf(reason));
    }
};

class StorePurchasingTest : public testing_support::EngineTest {
protected:
    static constexpr const char* kPackage = "com.example.trucks";

    void SetUp() override { UseDataFolder(device.path()); }

    // The run's store, signing with the receipt pair of the backend's folder, and its price list.
    store::StorePurchasing& Store() {
        // Signer and prices are set on the system of the current runtime, so this has to be called
        // again after each restart.
        auto& s = runtime().System<store::StorePurchasing>();
        s.SetReceiptSigner(store::ReceiptSigner::FromBackendFolder(backendFolder.path(), kPackage));
        s.SetPrice(kDiamonds, Decimal::FromHundredths(499), "EUR", "100 Diamonds");
        s.SetPrice("truck", Decimal::FromHundredths(1999), "EUR", "Truck");
        return s;
    }
    store::StoreController& Initialize(store::StorePurchasing& s) {
        store::StoreConfiguration configuration;
        // "unpriced" gets no price in Store(), which makes it the product that is known but not
        // available.
        configuration.AddProduct(kDiamonds, store::ProductType::Consumable)
            .AddProduct("truck", store::ProductType::NonConsumable)
            .AddProduct("unpriced", store::ProductType::Consumable);
        // Deferred purchases go into the same list as the listener's calls, which keeps their
        // order comparable.
        configuration.GooglePlay().SetDeferredPurchaseListener(
            [this](const store::Product& p) { ear.calls.push_back("deferred " + p.id()); });
        // The store is handed ear by reference. Tests reset it by assignment, which keeps the
        // object in place and changes only its contents.
        s.Initialize(ear, std::move(configuration));
        EXPECT_TRUE(StepUntil([&] { return ear.controller != nullptr; }));
        return *ear.controller;
    }
    // The id must be one of the configured products, because the result of WithID is dereferenced
    // unchecked.
    void Buy(store::StoreController& controller, const std::string& id) { controller.Buy(*controller.WithID(id)); }
    // Gives answers five frames to arrive. It also serves where no call is expected, since
    // StepUntil would have nothing to wait for.
    void Settle() { Step(5); }

    // Both folders are members of the fixture and not of the runtime, so they last through
    // restarts within one test.
    ScratchFolder device{"store-device"};
    ScratchFolder backendFolder{"store-backend"};
    StoreEar ear;
};

TEST_F(StorePurchasingTest, AConsumableBoughtCarriesAReceiptTheBackendAcceptsAndAForeignKeyDoesNot) {
    // The backend makes its receipt pair at first start, beside its database; the store signs with it.
    backend_testing::TestKeys keys;
    backend_testing::TestClock clock;
    auto options = backend_testing::TestServiceOptions(backend_testing::MinimalSeed(), keys, clock);
    // With no receipt key handed in, the service uses the pair in its data folder. Store() signs
    // from the same folder, so both sides have matching keys.
    options.receiptKey = nullptr;
    options.dataFolder = backendFolder.path();
    platform::backend::service::BackendService service(std::move(options));
    ASSERT_TRUE(service.Available());
    const auto login = service.Handle("LoginWithAndroidDeviceID", "", {{"AndroidDeviceId", "d1"}, {"CreateAccount", true}});
    const std::string ticket = login.body["AuthenticationContext"]["ClientSessionTicket"];
    // Only the owner may read or write the private key.
    EXPECT_EQ(testing_support::FileMode(backendFolder.path() / "receipt_private.pem"), 0600u);

    store::StoreController& controller = Initialize(Store());
    const auto diamonds = controller.WithID(kDiamonds);
    ASSERT_EQ(controller.products().size(), 3u);
    EXPECT_EQ(controller.products()[0], diamonds);
    EXPECT_EQ(diamonds->metadata().isoCurrencyCode, "EUR");
    // The price is held in whole hundredths, so 499 prints as exactly 4.99 with no rounding.
    EXPECT_EQ(diamonds->metadata().localizedPrice.Hundredths(), 499);
    EXPECT_EQ(diamonds->metadata().localizedPrice.ToString(), "4.99");
    EXPECT_TRUE(diamonds->availableToPurchase());
    // A configured product without a price is still listed, but it cannot be bought.
    EXPECT_FALSE(controller.WithID("unpriced")->availableToPurchase());

    Buy(controller, kDiamonds);
    ASSERT_TRUE(StepUntil([&] { return !ear.receipts.empty(); }));

    const auto receipt = nlohmann::json::parse(ear.receipts[0]);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    // The receipt is nested: Payload is JSON text inside JSON, and its json field is JSON text
    // once more. That innermost text goes to the backend together with the signature, so it is
    // kept as the original string; writing it out again from the parsed form could change its
    // bytes.
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const std::string json = payload["json"];
    const auto data = nlohmann::json::parse(json);
    EXPECT_EQ(data["productId"], "zanvo_diamond_100");
    EXPECT_EQ(receipt["TransactionID"], data["orderId"]);
    EXPECT_NE(receipt["TransactionID"], data["purchaseToken"]);  // the transaction id is shown in logs
    // Completed: a consumable's transaction is closed.
    EXPECT_FALSE(ear.controller->WithID("zanvo_diamond_100")->hasReceipt());

    auto validate = [&](const std::string& signature) {
        return service.Handle("ValidateGooglePlayPurchase", ticket,
                              {{"CurrencyCode", "EUR"}, {"PurchasePrice", 499}, {"ReceiptJson", json},
                               {"Signature", signature}});
    };
    const store::ReceiptSigner foreign(platform::crypto::Ed25519PrivateKey::Generate(), kPackage);
    // Only the signature is taken from the foreign receipt. It has the same order, product, token
    // and package, and is sent with the genuine receipt text, so the key is what is wrong with it.
    const auto forged = nlohmann::json::parse(
        nlohmann::json::parse(foreign.UnifiedReceipt({data["orderId"], "zanvo_diamond_100", 1, data["purchaseToken"]}))
            ["Payload"].get<std::string>());
    // The foreign signature goes first. That the genuine one is accepted afterwards shows that a
    // refused attempt does not use up the receipt.
    EXPECT_EQ(validate(forged["signature"]).body.value("errorCode", 0), 1020);
    EXPECT_EQ(validate(payload["signature"]).code, 200);
}

TEST_F(StorePurchasingTest, APendingPurchaseIsDeliveredAgainInANewRunUntilConfirmed) {
    ear.answer = store::PurchaseProcessingResult::Pending;
    Buy(Initialize(Store()), kDiamonds);
    ASSERT_TRUE(StepUntil([&] { return !ear.receipts.empty(); }));
    // The entry holds product and transaction id, so it can be compared as a whole after the
    // restart.
    const std::string first = ear.calls.back();
    const auto file = device.path() / store::TransactionFile::kFileName;
    EXPECT_EQ(testing_support::FileMode(file), 0600u);

    // A new run on the same device: the open purchase comes again, with the same transaction.
    RestartRuntime();
    ear = StoreEar{};
    ear.answer = store::PurchaseProcessingResult::Pending;
    store::StoreController& controller = Initialize(Store());
    // Nothing has been bought in this run: the two calls are the initialisation and the open
    // purchase coming back by itself.
    ASSERT_TRUE(StepUntil([&] { return ear.calls.size() == 2; }));
    EXPECT_EQ(ear.calls[1], first);
    // Still open: buying it again waits for the confirmation.
    Buy(controller, kDiamonds);
    Settle();
    EXPECT_EQ(ear.calls.back(), "failed zanvo_diamond_100 AlreadyPending");

    // Confirming closes the transaction for good, also in the file that the next run reads.
    controller.ConfirmPending(*controller.WithID(kDiamonds));
    RestartRuntime();
    ear = StoreEar{};
    Initialize(Store());
    Settle();
    // This listener would answer Complete, but nothing is delivered to it, so the empty
    // transaction list comes from the confirmation and not from a new answer.
    EXPECT_EQ(ear.calls, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(runtime().System<store::StorePurchasing>().Transactions().empty());
}

TEST_F(StorePurchasingTest, PurchasesEndAsScripted) {
    auto& s = Store();
    store::StoreController& controller = Initialize(s);

    // A second purchase while one runs.
    Buy(controller, kDiamonds);
    // No step lies between the two calls, so the diamonds are still being bought when the truck is
    // asked for.
    Buy(controller, "truck");
    Settle();
    ASSERT_EQ(ear.calls.size(), 3u);
    // A search from the back limited to position 0 tests how the text starts; the rest of the
    // transaction id is different for each purchase.
    EXPECT_EQ(ear.calls[1].rfind("process zanvo_diamond_100 GPA.", 0), 0u);
    EXPECT_EQ(ear.calls[2], "failed truck AlreadyPending");

    struct Case {
        const char* product;
        // Without a value nothing is queued, and the store ends the purchase by its own rules.
        std::optional<PurchaseOutcome> outcome;
        std::string heard;  // the start of the last call
    };
    // The order matters. The truck has to be bought here for it to be owned below, and the
    // deferred purchase comes last because it stays open until CompleteDeferred.
    const Case cases[] = {
        {kDiamonds, PurchaseOutcome::Fail(store::PurchaseFailureReason::Cancelled), "failed zanvo_diamond_100 Cancelled"},
        {kDiamonds, PurchaseOutcome::Fail(store::PurchaseFailureReason::Declined), "failed zanvo_diamond_100 Declined"},
        {"unpriced", std::nullopt, "failed unpriced ProductUnavailable"},
        {"truck", std::nullopt, "process truck GPA."},
        {kDiamonds, PurchaseOutcome::Defer(), "deferred zanvo_diamond_100"},
    };
    for (const Case& c : cases) {
        if (c.outcome) s.QueuePurchaseOutcome(*c.outcome);
        Buy(controller, c.product);
        Settle();
        EXPECT_EQ(ear.calls.back().rfind(c.heard, 0), 0u) << c.heard << " / heard: " << ear.calls.back();
    }

    // The deferred payment arrives; the owned truck hands its receipt over again without a new transaction.
    const std::string truckTransaction = controller.WithID("truck")->transactionID();
    EXPECT_TRUE(s.CompleteDeferred(kDiamonds));
    Settle();
    EXPECT_EQ(ear.calls.back().rfind("process zanvo_diamond_100 GPA.", 0), 0u);
    Buy(controller, "truck");
    Settle();
    EXPECT_EQ(ear.calls.back(), "process truck " + truckTransaction);
    // A non-consumable keeps its receipt after Complete, unlike the diamonds in the first test.
    EXPECT_TRUE(controller.WithID("truck")->hasReceipt());

    // A malformed receipt still reaches the listener, for its parser to survive.
    s.QueuePurchaseOutcome(PurchaseOutcome::Malformed());
    Buy(controller, kDiamonds);
    Settle();
    // With exceptions turned off, parse returns a discarded value for text that is not JSON.
    EXPECT_TRUE(nlohmann::json::parse(ear.receipts.back(), nullptr, false).is_discarded());
}

TEST_F(StorePurchasingTest, InitialisationAnswersOnceAsScripted) {
    using store::InitializeOutcome;
    using store::InitializationFailureReason;
    struct Case {
        InitializeOutcome outcome;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {InitializeOutcome::Succeed(), {"initialized"}},
        {InitializeOutcome::Fail(InitializationFailureReason::Unavailable), {"initializeFailed Unavailable"}},
        {InitializeOutcome::Fail(InitializationFailureReason::NotConfigured, "no billing"),
         {"initializeFailed NotConfigured: no billing"}},
        {InitializeOutcome::Never(), {}},
    };
    for (const Case& c : cases) {
        auto& s = Store();
        // All cases use the store of one runtime, so it has to forget the previous initialisation
        // before it takes the next outcome.
        s.Restart();
        ear = StoreEar{};
        s.SetInitializeOutcome(c.outcome);
        s.SetLatency(0.5);
        s.Initialize(ear, store::StoreConfiguration().AddProduct(kDiamonds, store::ProductType::Consumable));
        Step();
        EXPECT_TRUE(ear.calls.empty());  // never inside the call or before the latency
        // Ten times the latency, so for the Never case an empty list means that no answer is
        // coming, not that it is late.
        StepSeconds(5);
        EXPECT_EQ(ear.calls, c.heard);
    }
}

TEST_F(StorePurchasingTest, AStateFileThatDoesNotReadIsSetAsideAndNothingOfItIsLogged) {
    const auto file = device.path() / store::TransactionFile::kFileName;
    // The outer brace is never closed, so the text cannot be parsed. The token in it is a marker
    // to search for in the log and in the file set aside.
    testing_support::WriteText(file, R"({"pending": [{"productId": kDiamonds, "receipt": "secret-token-1"}])");
    // The new run finds the damaged file in the device folder when its store starts.
    RestartRuntime();
    Initialize(Store());
    Settle();

    EXPECT_EQ(ear.calls, std::vector<std::string>{"initialized"});
    // The log names the file, so that it can be found, but must show nothing of its contents,
    // which may include receipts.
    EXPECT_TRUE(log().Contains(file.string()));
    for (const auto& line : log().Lines()) EXPECT_EQ(line.message.find("secret-token-1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    // The file is renamed and not deleted: the old name is free for a new state file, and the
    // unread purchases are still there to be looked at.
    EXPECT_NE(testing_support::ReadText(file.string() + ".unreadable-1").find("secret-token-1"), std::string::npos);
}

}  // namespace
