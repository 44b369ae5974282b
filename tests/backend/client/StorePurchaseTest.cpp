// Real-money purchases from the purchase event to the backend's grant, over the platform store stand-in and
// the local service: what is registered, what is bought, and that no paid purchase is lost on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/IAP.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "liveops/GooglePurchase.h"
#include "liveops/IAPManager.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCashData.h"
#include "platform/store/StorePurchasing.h"
#include "support/Files.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace store = platform::store;

constexpr const char* kStoreTruck = "truck_scania_r620_000";  // RM 19.99 in the shipped seed
constexpr const char* kStoreCash = "zanvo_cash_50k";          // made RM 4.99 here
constexpr const char* kStorePaint = "paint_ffffff_solid_015";  // RM 2.99 in the client's list: no store product
constexpr std::uint32_t kStoreCashAmount = 50000;

// What the purchase road raises, in order.
class StoreRoadHeard : public engine::Component {
public:
    // Entries carry their arguments, for example "close(false)", so one vector comparison checks
    // events, values and order together.
    std::vector<std::string> calls;
    std::vector<std::string> secrets;  // tokens and signatures handed over, which no log line may hold

    void OnEnabled() override {
        _hooks.AddLinked(this, Jov::Events::IAP::ValidateGooglePlayPurchase,
                         [this](Jov::GooglePurchase& receipt, const std::string& currency, std::uint32_t price) {
                             // The product id comes out of the parsed receipt, while currency and
                             // price are passed beside it. A cash purchase at 4.99 EUR gives
                             // "validate(zanvo_cash_50k, EUR, 499)".
                             calls.push_back("validate(" + receipt.PayloadData.JsonData.productId + ", " + currency +
                                             ", " + std::to_string(price) + ")");
                             // Kept apart from calls, so that a failed comparison of the calls
                             // does not print them, and so that TearDown can look for them in the
                             // log.
                             secrets.push_back(receipt.PayloadData.JsonData.purchaseToken);
                             secrets.push_back(receipt.PayloadData.signature);
                         });
        _hooks.AddLinked(this, Jov::Events::IAP::WaitingProcessClose,
                         [this](bool flag) { calls.push_back(flag ? "close(true)" : "close(false)"); });
        _hooks.AddLinked(this, Jov::Events::IAP::InitializationFail, [this] { calls.push_back("initializationFail"); });
        _hooks.AddLinked(this, Jov::Events::IAP::ProductFail, [this] { calls.push_back("productFail"); });
        _hooks.AddLinked(this, Jov::Events::PlayFab::OnIAPValidateSuccess,
                         [this] { calls.push_back("granted"); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }

    // Compares whole entries: "validate" without its arguments would not be found. It looks at
    // everything since the last clear, so a test that waits for a second event of the same text
    // must clear calls first.
    bool Heard(const std::string& call) const { return std::count(calls.begin(), calls.end(), call) > 0; }

private:
    Jov::EventHooks _hooks;
};

template <class Entry>
std::shared_ptr<Entry> Priced(const std::string& id, M::CurrencyCode code, std::uint32_t amount) {
    // Fills the id and the price, which single items and bundles share; a bundle's content has to
    // be added by the caller.
    auto entry = std::make_shared<Entry>();
    entry->PurchaseItemId = id;
    entry->SalePrice = std::make_shared<M::JovCurrency>(M::JovCurrency{code, amount});
    return entry;
}

class StorePurchaseTest : public backend_testing::FunctionFixture {
protected:
    void SetUp() override {
        // Done before the store is first used, so that its transactions are kept in this fixture's
        // own folder.
        UseDataFolder(device.path());  // the store keeps its open transactions there across runs
        Install([](platform::backend::service::SeedContent& seed) {
            for (auto& shop : seed.stores)
                for (auto& entry : shop.items) {
                    // Replaces the entry's whole price list, in whichever shop it stands. The
                    // store price set below is the same 499 hundredths, so the amount sent for
                    // validation agrees with the backend's.
                    if (entry.itemId == kStoreCash) entry.prices = {{"RM", 499}};
                }
        });
        engine::GameObject& root = *NewObject("Backend");
        heard = root.Add<StoreRoadHeard>();
        manager = root.Add<Jov::PlayFabManager>();
        Step();
        manager->pfIAP.Init(manager);
        SeedCatalogue();

        // The signer uses the fixture's receipt key and the package name from the service's own
        // configuration. Receipts signed otherwise would not match what the backend checks them
        // against.
        Store().SetReceiptSigner(store::ReceiptSigner(keys.receiptKey, service().seed().config.receiptPackageName));
        Store().SetPrice(kStoreTruck, store::Decimal::FromHundredths(1999));
        Store().SetPrice(kStoreCash, store::Decimal::FromHundredths(499));
        // The paint gets a store price although it is never registered, so its failure in the
        // tests cannot be put down to a missing price.
        Store().SetPrice(kStorePaint, store::Decimal::FromHundredths(299));
        for (const auto& [id, price] : {std::pair{"zanvo_diamond_100", 199}, {"zanvo_diamond_550", 899},
                                        {"zanvo_diamond_1200", 1799}})
            Store().SetPrice(id, store::Decimal::FromHundredths(price));
        SignIn("store-player");
    }

    void TearDown() override {
        // Runs after each test of this fixture, even one stopped by a failed ASSERT, and compares
        // each log line with each token and signature heard.
        for (const auto& line : log().Lines())
            for (const std::string& secret : heard->secrets)
                EXPECT_EQ(line.message.find(secret), std::string::npos) << "a log line holds a receipt secret";
    }

    // The backend client's catalogue lists, as its reads would fill them.
    void SeedCatalogue() {
        auto& economy = manager->pfEconomy;
        economy.truckList.push_back(Priced<M::EconomyItem<M::EconomyTruck>>(kStoreTruck, M::CurrencyCode::RM, 1999));
        // A cash product is a bundle: the price sits on the bundle, and the amount of cash in the
        // data of the item inside it.
        auto cash = Priced<M::EconomyBundle<M::EconomyCash>>(kStoreCash, M::CurrencyCode::RM, 499);
        auto cashItem = std::make_shared<M::EconomyCash>();
        auto cashData = std::make_shared<M::EconomyCashData>();
        cashData->Amount = kStoreCashAmount;
        cashItem->SetData(kStoreCash, cashData);
        cash->AddEconomyItem(cashItem);
        economy.cashList.push_back(cash);
        economy.paintList.push_back(Priced<M::EconomyItem<M::EconomyPaint>>(kStorePaint, M::CurrencyCode::RM, 299));
        // The three share one catalogue price while the store asks 1.99, 8.99 and 17.99. The tests
        // on these products look at registration and the order of purchases, not at amounts.
        for (const char* id : {"zanvo_diamond_100", "zanvo_diamond_550", "zanvo_diamond_1200"})
            economy.diamondList.push_back(Priced<M::EconomyBundle<M::EconomyDiamond>>(id, M::CurrencyCode::RM, 199));
    }

    store::StorePurchasing& Store() { return runtime().System<store::StorePurchasing>(); }

    // A run of the game's store side: the listener and the manager on an object of their own.
    Jov::IAPManager* StartStore() {
        // The previous run's listener and manager go first, so that they do not act beside the new
        // ones. A manager pointer obtained from an earlier call must not be used after this.
        if (storeObject) engine::World::Destroy(storeObject);
        storeObject = NewObject("Store");
        storeObject->Add<Jov::IAPListener>();
        iap = storeObject->Add<Jov::IAPManager>();
        Step();
        iap->Init();
        // Waits for either end, since one test makes the initialisation fail on purpose. Callers
        // that need a working store rely on the outcome they have set.
        EXPECT_TRUE(StepUntil([&] { return iap->IsInitialized() || iap->IsUnavailable(); }));
        return iap;
    }
    // As the app starting again on the same data folder.
    void NextRun() {
        // The store restarts before the game's side does, so the new manager meets a store that
        // has read its open transactions back from the data folder and can deliver them again.
        Store().Restart();
        StartStore();
    }

    void Buy(const std::string& id, M::CurrencyCode code = M::CurrencyCode::RM) {
        // The amount is 0 on purpose: the code decides whether the purchase goes to the store, and
        // the price in the validation is the store's own.
        M::JovCurrency price{code, 0};
        Jov::Events::UIMenu::ShopPurchaseCash.Call(id, price);
    }
    bool WaitClosed() {
        // The calls are not cleared here. A close(false) from an earlier purchase would end the
        // wait at once, so tests clear the list between purchases.
        return StepUntil([&] { return heard->Heard("close(false)"); });
    }
    std::int64_t Cash() { return BalanceOf("CM"); }

    // One folder for the whole test: NextRun finds there what the previous run left open.
    testing_support::ScratchFolder device{"store-purchase-device"};
    StoreRoadHeard* heard = nullptr;
    Jov::PlayFabManager* manager = nullptr;
    engine::GameObject* storeObject = nullptr;
    Jov::IAPManager* iap = nullptr;
};

TEST_F(StorePurchaseTest, TheStoreSellsTheRegisteredListsAndShowsItsOwnPrices) {
    StartStore();
    std::vector<std::string> registered;
    // The products stand in the order truck, cash, diamonds. The paint is in the catalogue with an
    // RM price and still does not appear.
    for (const auto& product : Store().Products()) registered.push_back(product->id());
    EXPECT_EQ(registered, (std::vector<std::string>{kStoreTruck, kStoreCash, "zanvo_diamond_100", "zanvo_diamond_550",
                                                    "zanvo_diamond_1200"}))
        << "the paint list is not a store list";

    engine::Text& text = *NewObject("Price")->Add<engine::Text>();
    iap->SetLocalPrice(kStoreCash, &text);
    // The currency shown is the store's, EUR, although the catalogue entry is priced in RM.
    EXPECT_EQ(text.text(), "4.99 EUR");
    iap->SetLocalPrice(kStorePaint, &text);
    // An id the store does not know gives an empty text, and below it a default Decimal, so a
    // caller need not check for it first.
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(iap->GetLocalPrice(kStoreTruck), store::Decimal::FromHundredths(1999));
    EXPECT_EQ(iap->GetLocalPrice(kStorePaint), store::Decimal());
}

TEST_F(StorePurchaseTest, AnRMPurchaseIsBoughtInTheStoreAndGrantedByTheBackendOnce) {
    StartStore();
    const std::int64_t before = Cash();
    Buy(kStoreCash);
    // Checked without a step in between: the purchase event reaches the store within the call.
    EXPECT_EQ(Store().BuyCalls(), 1);
    ASSERT_TRUE(WaitClosed());
    // The frames after the close give a second grant or a late confirmation time to show before
    // the exact list is compared.
    Step(3);
    EXPECT_EQ(heard->calls,
              (std::vector<std::string>{"validate(zanvo_cash_50k, EUR, 499)", "granted", "close(false)"}));
    EXPECT_EQ(Cash(), before + kStoreCashAmount);
    EXPECT_TRUE(Store().Transactions().empty()) << "confirmed once granted";

    struct Case {
        const char* id;
        M::CurrencyCode code;
        std::vector<std::string> calls;
    };
    // Neither case may reach the store. A price in CM is not the store's business and raises
    // nothing here, while an RM item without a store product closes the dialogue and reports
    // productFail.
    for (const Case& c : {Case{kStoreCash, M::CurrencyCode::CM, {}},
                          Case{kStorePaint, M::CurrencyCode::RM, {"close(false)", "productFail"}}}) {
        SCOPED_TRACE(c.id);
        heard->calls.clear();
        Buy(c.id, c.code);
        Step(5);
        EXPECT_EQ(heard->calls, c.calls);
        // The count runs on from the purchase above, so 1 means that no further buy was made.
        EXPECT_EQ(Store().BuyCalls(), 1);
    }
}

TEST_F(StorePurchaseTest, APurchaseWhoseValidationNeverAnsweredIsDeliveredAgainAndGrantedOnce) {
    StartStore();
    const std::int64_t before = Cash();
    // Set before the purchase, so that the store takes the payment but the validation gets no
    // answer.
    service().SetUnavailable(true);
    Buy(kStoreCash);
    ASSERT_TRUE(WaitClosed());
    // The dialogue has closed, but the paid transaction stays pending. This open entry is what
    // lets the next run deliver the receipt again.
    ASSERT_EQ(Store().Transactions().size(), 1u);
    EXPECT_EQ(Store().Transactions()[0].state, store::TransactionState::Pending);

    service().SetUnavailable(false);
    heard->calls.clear();
    NextRun();
    ASSERT_TRUE(StepUntil([&] { return heard->Heard("granted"); }));
    // Waiting stops at the first grant. The extra frames would let a second one arrive, and the
    // balance must have risen by 50000 once, not twice.
    Step(5);
    EXPECT_EQ(Cash(), before + kStoreCashAmount);
    EXPECT_TRUE(Store().Transactions().empty());
}

TEST_F(StorePurchaseTest, AReceiptGrantedBeforeTheGameStoppedIsConfirmedInTheNextRunWithoutASecondGrant) {
    StartStore();
    const std::int64_t before = Cash();
    // The game stops as the receipt leaves for the backend: the grant happens, its confirmation does not.
    Jov::EventHooks stop;
    // Restarting the store while the validation event is being raised cuts the link between the
    // backend's answer and the open transaction. The request itself still goes out and is granted.
    stop.AddLinked(storeObject, Jov::Events::IAP::ValidateGooglePlayPurchase,
                   [&](Jov::GooglePurchase&, const std::string&, std::uint32_t) { Store().Restart(); });
    Buy(kStoreCash);
    ASSERT_TRUE(StepUntil([&] { return heard->Heard("granted"); }));
    // Must be removed before NextRun, or the second validation would restart the store again and
    // the transaction would never be confirmed.
    stop.RemoveAll();
    ASSERT_EQ(Store().Transactions().size(), 1u);

    heard->calls.clear();
    NextRun();
    // The wait is for the empty transaction list, as no grant event is expected this time.
    ASSERT_TRUE(StepUntil([&] { return Store().Transactions().empty(); }));
    Step(5);
    EXPECT_FALSE(heard->Heard("granted"));
    EXPECT_EQ(Cash(), before + kStoreCashAmount);
    // The backend's refusal of a used receipt counts as proof of the earlier grant, so the
    // transaction is confirmed and the balance stays as it was.
    EXPECT_GE(log().Count("Receipt Already used"), 1);
}

TEST_F(StorePurchaseTest, ABasketBuysItsPartsOneAfterAnotherAndGoesOnPastAFailedOne) {
    StartStore();
    struct Case {
        const char* what;
        const char* second;
        // Outcomes are used up in purchase order, and a purchase without a queued one succeeds. In
        // the second case the first part is bought, the second declined, and the third bought with
        // the queue empty again.
        std::vector<store::PurchaseOutcome> outcomes;
    };
    const std::vector<Case> cases{
        {"every part bought", "zanvo_diamond_550", {}},
        {"the second declined by the store", "zanvo_diamond_550",
         {store::PurchaseOutcome::Succeed(), store::PurchaseOutcome::Fail(store::PurchaseFailureReason::Declined)}},
        {"the second no store product", "part_not_in_store", {}},
    };
    // Heard after the manager's own handler, so a start shows before the end it may bring at once.
    Jov::EventHooks starts;
    starts.AddLinked(storeObject, Jov::Events::UIMenu::PurchaseTruckCustomize,
                     [&](const std::string& id, M::JovCurrency&) { heard->calls.push_back("start(" + id + ")"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& outcome : c.outcomes) Store().QueuePurchaseOutcome(outcome);
        heard->calls.clear();
        iap->customizeToBuyList = {"zanvo_diamond_100", c.second, "zanvo_diamond_1200"};
        // Starts the first part only; the others follow as each purchase ends. The flag below
        // stays true while parts are still to be started.
        iap->CustomizePurchaseIAP();
        EXPECT_TRUE(iap->isIAPPurchaseAvailable);
        ASSERT_TRUE(StepUntil([&] { return heard->Heard("start(zanvo_diamond_1200)"); }));
        EXPECT_FALSE(iap->isIAPPurchaseAvailable) << "false right after the third start";
        // Each start waited for the previous purchase's end.
        std::vector<std::string> order;
        // Drops the validations, grants and failures, which differ from case to case. What remains
        // must alternate between a start and its close.
        for (const std::string& call : heard->calls)
            if (call.starts_with("start") || call == "close(false)") order.push_back(call);
        EXPECT_EQ(order, (std::vector<std::string>{"start(zanvo_diamond_100)", "close(false)",
                                                    "start(" + std::string(c.second) + ")", "close(false)",
                                                    "start(zanvo_diamond_1200)"}));
        // The third purchase is still running when its start is heard. Waiting for its close keeps
        // its events out of the next case.
        ASSERT_TRUE(StepUntil([&] { return std::count(heard->calls.begin(), heard->calls.end(), "close(false)") == 3; }));
        Step(3);
    }
    starts.RemoveAll();
}

TEST_F(StorePurchaseTest, AStoreThatCannotInitialiseEndsEveryPurchaseAtOnce) {
    // Set before StartStore, since the manager initialises the store there.
    Store().SetInitializeOutcome(store::InitializeOutcome::Fail(store::InitializationFailureReason::Unavailable));
    StartStore();
    EXPECT_TRUE(iap->IsUnavailable());
    EXPECT_FALSE(iap->IsInitialized());
    engine::Text& text = *NewObject("Price")->Add<engine::Text>();
    // An old text makes the difference visible: without a price the label is emptied, not left as
    // it was.
    text.setText("old");
    iap->SetLocalPrice(kStoreCash, &text);
    EXPECT_EQ(text.text(), "");
    // False stands for a basket that is waiting for this purchase. The failure has to set it back
    // to true, or the rest of the basket would never go on.
    iap->isCustomizePurchaseReady = false;
    Buy(kStoreCash);
    // No step is taken before this check: both events are raised inside the purchase call itself.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"close(false)", "initializationFail"}));
    EXPECT_TRUE(iap->isCustomizePurchaseReady);
    EXPECT_EQ(Store().BuyCalls(), 0);
}

TEST_F(StorePurchaseTest, AMalformedReceiptIsNotHandedOverAndFreesTheBasket) {
    StartStore();
    Store().QueuePurchaseOutcome(store::PurchaseOutcome::Malformed());
    iap->isCustomizePurchaseReady = false;
    Buy(kStoreCash);
    // The dialogue closes although no receipt goes to the backend, so the player is not left
    // waiting; the log warning is the trace that remains.
    ASSERT_TRUE(WaitClosed());
    EXPECT_TRUE(iap->isCustomizePurchaseReady);
    EXPECT_FALSE(heard->Heard("validate(zanvo_cash_50k, EUR, 499)"));
    EXPECT_EQ(log().Count("does not read; not handed over", engine::LogType::Warning), 1);
}

// A payment left pending ends the dialogue: nothing waits for it, and the store delivers it once paid.
TEST_F(StorePurchaseTest, ADeferredPurchaseFreesTheBasketAndIsGrantedWhenPaid) {
    StartStore();
    const std::int64_t before = Cash();
    Store().QueuePurchaseOutcome(store::PurchaseOutcome::Defer());
    // Cleared as for a running basket, to show that the deferral itself releases it and not the
    // later payment.
    iap->isCustomizePurchaseReady = false;
    Buy(kStoreCash);
    ASSERT_TRUE(WaitClosed());
    EXPECT_TRUE(iap->isCustomizePurchaseReady);
    EXPECT_EQ(log().Count("Purchase of zanvo_cash_50k is deferred"), 1);
    EXPECT_FALSE(heard->Heard("granted"));

    // The payment comes through after the dialogue has ended. The grant that follows is the first
    // one heard, as the check above has shown.
    ASSERT_TRUE(Store().CompleteDeferred(kStoreCash));
    ASSERT_TRUE(StepUntil([&] { return heard->Heard("granted"); }));
    Step(3);
    EXPECT_EQ(Cash(), before + kStoreCashAmount);
    EXPECT_TRUE(Store().Transactions().empty());
}

// The price is handed on as a 32-bit unsigned number of hundredths, so the conversion limits it at
// both ends. 4.99 becomes 499; 2 to the power of 40 hundredths is far above 4294967295 and becomes
// that maximum; minus 5 becomes 0 and does not wrap round to a huge price.
TEST(StorePriceTest, TheHundredthsFitTheBackendsUnsignedField) {
    using Jov::IAPGooglePlayHelper;
    EXPECT_EQ(IAPGooglePlayHelper::PriceTimes100(store::Decimal::FromHundredths(499)), 499u);
    EXPECT_EQ(IAPGooglePlayHelper::PriceTimes100(store::Decimal::FromHundredths(1000)), 1000u);
    EXPECT_EQ(IAPGooglePlayHelper::PriceTimes100(store::Decimal::FromHundredths(std::int64_t{1} << 40)), UINT32_MAX);
    EXPECT_EQ(IAPGooglePlayHelper::PriceTimes100(store::Decimal::FromHundredths(-5)), 0u);
}

TEST(GooglePurchaseTest, AReceiptIsReadThroughItsThreeLevelsAndAnyBrokenLevelGivesNothing) {
    // Built from the inside out: the purchase is a string inside the payload, and the payload a
    // string inside the receipt. Each dump escapes the level below, so a reader has to parse three
    // times.
    const std::string json = R"({"orderId":"GPA.1","productId":"zanvo_cash_50k","purchaseTime":1772445600000,"purchaseToken":"t"})";
    const std::string payload = nlohmann::json{{"json", json}, {"signature", "c2ln"}}.dump();
    const std::string receipt = nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", "GPA.1"}, {"Payload", payload}}.dump();
    const auto read = Jov::GooglePurchase::FromJson(receipt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TransactionID, "GPA.1");
    EXPECT_EQ(read->PayloadData.signature, "c2ln");
    // The purchase's text is kept unchanged beside its parsed form, because a signature belongs to
    // the exact text and not to a rewritten one.
    EXPECT_EQ(read->PayloadData.json, json);
    EXPECT_EQ(read->PayloadData.JsonData.productId, "zanvo_cash_50k");
    // Milliseconds since 1970 do not fit into 32 bits, so the field has to be a 64-bit one.
    EXPECT_EQ(read->PayloadData.JsonData.purchaseTime, 1772445600000);

    // The first two fail at the outer level, one as cut-off text and one as valid JSON that is not
    // an object. The third has a payload that is not JSON, and the fourth a payload whose inner
    // purchase text is broken.
    for (const std::string& broken :
         {std::string(R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":"{)"), std::string("[1]"),
          nlohmann::json{{"Payload", "not json"}}.dump(),
          nlohmann::json{{"Payload", nlohmann::json{{"json", "{"}}.dump()}}.dump()}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(Jov::GooglePurchase::FromJson(broken));
    }
}

}  // namespace
