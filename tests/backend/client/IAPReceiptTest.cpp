// Store receipts through the backend client over the local service: a genuine receipt grants its pack once,
// anything else is refused without leaving the overlay or the customisation basket waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/PF_IAP.h"
#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/IAP.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "liveops/GooglePurchase.h"
#include "liveops/IAPManager.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyDiamondData.h"
#include "platform/crypto/Crypto.h"
#include "ui/framework/DialogManager.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/JovSceneManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using backend_testing::Json;
using platform::backend::ItemInstance;
using platform::backend::PurchaseReceiptFulfillment;

// Records the client events a receipt can raise as short strings in the order they arrive. Tests
// compare the whole list at once, so a wrong order, a repeated event and an unexpected extra event
// fail the same check.
class ReceiptHeard : public engine::Component {
public:
    std::vector<std::string> calls;
    std::vector<PurchaseReceiptFulfillment> validated;

    // Keep these lines in step with OnDisabled: each handler is added with the same object and
    // method pair that removes it there. An event added here alone would go on holding this
    // component after it is disabled.
    void OnEnabled() override {
        Jov::Events::IAP::WaitingProcessClose += {this, &ReceiptHeard::OnClose};
        Jov::Events::PlayFab::OnPlayFabError += {this, &ReceiptHeard::OnError};
        Jov::Events::PlayFab::OnIAPValidateSuccess += {this, &ReceiptHeard::OnSuccess};
        Jov::Events::PlayFab::OnVirtualCurrencyChanged += {this, &ReceiptHeard::OnBalances};
        Jov::Events::UIMenu::ProPackBought += {this, &ReceiptHeard::OnProPack};
    }
    void OnDisabled() override {
        Jov::Events::IAP::WaitingProcessClose -= {this, &ReceiptHeard::OnClose};
        Jov::Events::PlayFab::OnPlayFabError -= {this, &ReceiptHeard::OnError};
        Jov::Events::PlayFab::OnIAPValidateSuccess -= {this, &ReceiptHeard::OnSuccess};
        Jov::Events::PlayFab::OnVirtualCurrencyChanged -= {this, &ReceiptHeard::OnBalances};
        Jov::Events::UIMenu::ProPackBought -= {this, &ReceiptHeard::OnProPack};
    }
    void OnClose(bool flag) { calls.push_back(flag ? "close(true)" : "close(false)"); }
    void OnError(platform::backend::PlayFabError& error) {
        // Written as the number of the code, so a refused signature reads "error(1020)" in the
        // expected lists.
        calls.push_back("error(" + std::to_string(static_cast<int>(error.ErrorCode)) + ")");
    }
    void OnSuccess(std::vector<PurchaseReceiptFulfillment>& fulfilments) {
        calls.push_back("success(" + std::to_string(fulfilments.size()) + ")");
        // Copied because the event passes a reference to the raiser's vector, while the tests read
        // the items after the event has returned.
        validated = fulfilments;
    }
    void OnBalances() { calls.push_back("balances"); }
    void OnProPack() { calls.push_back("proPackBought"); }
};

// Sets just the id, class and instance id and leaves the rest at its defaults. Amounts are not
// part of the item; they come from the packs put into the economy lists.
ItemInstance Granted(const std::string& itemId, const std::string& itemClass, const std::string& instanceId) {
    ItemInstance item;
    item.ItemId = itemId;
    item.ItemClass = itemClass;
    item.ItemInstanceId = instanceId;
    return item;
}

class IAPReceiptTest : public backend_testing::FunctionFixture {
protected:
    // The listener, the manager, the store and the scene and menu components share one root
    // object. A frame runs before pfIAP is initialised with the manager, and the packs are then
    // written straight into the economy lists, so no catalogue has to be read first.
    void SetUp() override {
        engine::GameObject& root = *NewObject("Backend");
        heard = root.Add<ReceiptHeard>();
        manager = root.Add<Jov::PlayFabManager>();
        store = root.Add<Jov::IAPManager>();
        scenes = root.Add<Jov::JovSceneManager>();
        menu = root.Add<Jov::UIManagerMenu>();
        gameplay = root.Add<Jov::UIManagerGamePlay>();
        Step();
        manager->pfIAP.Init(manager);
        AddDiamondPack("zanvo_diamond_100", 100);
        // The id says 50k but the amount is 5000. The grant test expects 10 + 5000 cash, so what
        // counts is the amount in the list and not the number in the id.
        AddCashPack("zanvo_cash_50k", 5000);
    }

    // The amount sits two levels down: the list holds a bundle, the bundle holds the economy item,
    // and the item's data holds the amount. The same id goes to the item and to PurchaseItemId,
    // the bundle's side of the match with a granted item.
    void AddDiamondPack(const std::string& id, std::uint32_t amount) {
        auto diamond = std::make_shared<M::EconomyDiamond>();
        auto data = std::make_shared<M::EconomyDiamondData>();
        data->Amount = amount;
        diamond->SetData(id, data);
        auto entry = std::make_shared<M::EconomyBundle<M::EconomyDiamond>>();
        entry->PurchaseItemId = id;
        entry->AddEconomyItem(diamond);
        manager->pfEconomy.diamondList.push_back(entry);
    }
    void AddCashPack(const std::string& id, std::uint32_t amount) {
        auto cash = std::make_shared<M::EconomyCash>();
        auto data = std::make_shared<M::EconomyCashData>();
        data->Amount = amount;
        cash->SetData(id, data);
        auto entry = std::make_shared<M::EconomyBundle<M::EconomyCash>>();
        entry->PurchaseItemId = id;
        entry->AddEconomyItem(cash);
        manager->pfEconomy.cashList.push_back(entry);
    }

    // A receipt as the store hands it over, its purchase data signed with `key`.
    Jov::GooglePurchase Receipt(const std::string& productId, const std::string& token,
                                const platform::crypto::Ed25519PrivateKey& key) {
        // The token goes into the order id, the purchase token and the transaction id, so a new
        // token makes a receipt that has not been used. The package name is taken from the
        // service's own configuration, which keeps it from being a reason for refusal.
        const Json data = {{"orderId", "GPA.0000-" + token}, {"packageName", service().seed().config.receiptPackageName},
                           {"productId", productId},          {"purchaseTime", 1772445600000},
                           {"purchaseState", 0},              {"purchaseToken", token}};
        Jov::GooglePurchase receipt;
        receipt.Store = "GooglePlay";
        receipt.TransactionID = token;
        receipt.PayloadData.json = data.dump();
        // The signature covers the exact text produced by dump(). Changing a single character of
        // json afterwards, or dumping it again with other spacing, leaves a signature that no
        // longer fits.
        receipt.PayloadData.signature = platform::crypto::Base64Encode(key.Sign(receipt.PayloadData.json));
        return receipt;
    }
    // Raises the store's hand-off as the store side does and waits for the overlay to close.
    void HandOver(Jov::GooglePurchase receipt) {
        std::string currency = "USD";
        // Cleared before the event is raised, because a "close(false)" left from an earlier
        // hand-over would end the wait below at once.
        heard->calls.clear();
        Jov::Events::IAP::ValidateGooglePlayPurchase.Call(receipt, currency, 199u);
        ASSERT_TRUE(StepUntil([&] {
            return std::find(heard->calls.begin(), heard->calls.end(), "close(false)") != heard->calls.end();
        }));
        // A few more frames after the close, so that an event arriving late still lands in the
        // list before a test compares it exactly.
        Step(3);
    }
    // A customisation basket waiting for the store purchase of its first part.
    void StartBasket() {
        // Both flags start as false, so a flag found true after the hand-over was set by the
        // receipt's outcome and not left from an earlier round.
        store->customizeToBuyList = {"part_b", "part_c"};
        store->isCustomizePurchaseReady = false;
        store->customizePurchaseFailed = false;
    }
    // Reads through the manager on each call instead of keeping the record, since the inventory
    // can replace its balance record with a new one.
    int CachedDiamonds() const { return manager->pfInventory.virtualCurrency->DiamondCount; }

    ReceiptHeard* heard = nullptr;
    Jov::PlayFabManager* manager = nullptr;
    Jov::IAPManager* store = nullptr;
    Jov::JovSceneManager* scenes = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::UIManagerGamePlay* gameplay = nullptr;
};

// Follows one good receipt from the hand-off to the closed overlay. The order matters: the
// balances are announced before the success, and the overlay closes last.
TEST_F(IAPReceiptTest, AGenuineReceiptAddsItsDiamondsAnnouncesTheGrantAndLetsTheBasketGoOn) {
    SignIn("iap-player");
    StartBasket();

    HandOver(Receipt("zanvo_diamond_100", "token-1", keys.receiptKey));

    EXPECT_EQ(heard->calls, (std::vector<std::string>{"balances", "success(1)", "close(false)"}));
    ASSERT_EQ(heard->validated.size(), 1u);
    ASSERT_EQ(heard->validated[0].Items.size(), 1u);
    EXPECT_EQ(heard->validated[0].Items[0].ItemId, "zanvo_diamond_100");
    EXPECT_EQ(CachedDiamonds(), 100);
    // The client's cached count and the fixture's balance are checked separately, as a grant could
    // reach one of them and not the other.
    EXPECT_EQ(BalanceOf("DM"), 100);
    EXPECT_TRUE(store->isCustomizePurchaseReady);
    EXPECT_FALSE(store->customizePurchaseFailed);
    // Success frees the basket through the ready flag and leaves its parts in the list. A refusal
    // sets the same flag but empties the list.
    EXPECT_EQ(store->customizeToBuyList, (std::vector<std::string>{"part_b", "part_c"}));
}

// One genuine receipt is spent first, which gives the balance of 100 and a used receipt for the
// last case. Every refusal must then leave exactly 100, so an extra grant would show as a higher
// number.
TEST_F(IAPReceiptTest, ARefusedReceiptClosesTheOverlayEndsTheBasketAndGrantsNothing) {
    SignIn("iap-player");
    const auto genuine = Receipt("zanvo_diamond_100", "token-1", keys.receiptKey);
    HandOver(genuine);
    ASSERT_EQ(CachedDiamonds(), 100);
    // A copy, so the genuine receipt stays intact for the reuse case. Both ids are 17 characters
    // long, so just the product changes while the signature still belongs to the old text.
    auto edited = genuine;
    edited.PayloadData.json.replace(edited.PayloadData.json.find("zanvo_diamond_100"), 17, "zanvo_diamond_550");

    struct Case {
        const char* what;
        Jov::GooglePurchase receipt;
        int code;
    };
    // The foreign-key receipt has a fresh token, so reuse cannot explain its refusal. The edited
    // one carries the already used token-1 and still expects 1020 instead of 1022: the signature
    // decides before reuse does.
    const std::vector<Case> cases{
        {"signed with another key", Receipt("zanvo_diamond_100", "token-2", keys.foreignKey), 1020},
        {"purchase data edited after signing", edited, 1020},
        {"a receipt used before", genuine, 1022},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed in every round, because the refusal before it emptied the list and set both
        // flags.
        StartBasket();
        HandOver(c.receipt);
        EXPECT_EQ(heard->calls, (std::vector<std::string>{"error(" + std::to_string(c.code) + ")", "close(false)"}));
        EXPECT_TRUE(store->customizeToBuyList.empty()) << "the parts not yet bought stay unbought";
        EXPECT_TRUE(store->customizePurchaseFailed);
        EXPECT_TRUE(store->isCustomizePurchaseReady) << "the basket does not wait for a grant";
        EXPECT_EQ(CachedDiamonds(), 100);
        EXPECT_EQ(BalanceOf("DM"), 100);
    }
}

// Calls OnValidated directly with hand-made fulfilments, so neither a receipt nor a sign-in is
// involved. The same grant runs once per scene, and the two rounds differ only in what happens to
// the panels.
TEST_F(IAPReceiptTest, AGrantAddsThePacksOfAllFulfilmentsOnceAndReactsToProPacksAndOffersByScene) {
    AddDiamondPack("dual_pack", 7);
    AddCashPack("dual_pack", 9);  // listed in both stores: counts as diamonds
    // The packs are spread over two fulfilments to show that they are summed. From 10 cash and 5
    // diamonds the result is 10 + 5000 = 5010 cash and 5 + 100 + 7 = 112 diamonds. The 9 cash
    // listed under dual_pack must not appear.
    const std::vector<PurchaseReceiptFulfillment> fulfilments{
        {{Granted("zanvo_diamond_100", "Diamond", "i-1"), Granted("zanvo_cash_50k", "Cash", "i-2")}, "USD", 199},
        {{Granted("zanvo_pro_pack", "ProPack", "i-3"), Granted("zanvo_bundle_so_scania_world", "SpecialOffer", "i-4"),
          Granted("dual_pack", "Diamond", "i-5")},
         "USD", 999},
    };
    // A pro pack hides the driving screen's pro-pack blocks only while a drive is under way.
    engine::GameObject* vipBlock = NewObject("VipBlock");
    gameplay->vipBlocks = {vipBlock};
    struct Case {
        Jov::JovSceneType scene;
        bool vipBlockShown;
        bool offerClosed;
    };
    // The scenes act in opposite ways: the game scene hides the pro-pack block and leaves the
    // offer open, while the menu scene closes the offer and leaves the block.
    const Case cases[] = {{Jov::JovSceneType::GameScene, false, false}, {Jov::JovSceneType::MenuScene, true, true}};
    engine::GameObject* offer = NewObject("SpecialOfferPanel");
    menu->SpecialOfferPanel = offer->Add<engine::PanelGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        scenes->currentSceneType = c.scene;
        // Panels, balances, flag and recorded calls are all reset per round. Without the reset of
        // the balances the second round would end at 10010 cash instead of 5010.
        vipBlock->SetActive(true);
        offer->SetActive(true);
        *manager->pfInventory.virtualCurrency = M::InventoryVirtualCurrency(10, 5, 3);
        store->isCustomizePurchaseReady = false;
        heard->calls.clear();

        manager->pfIAP.OnValidated(fulfilments);

        // Two fulfilments with three currency packs still give one "balances" and one "success",
        // and the 2 counts fulfilments, not items.
        EXPECT_EQ(heard->calls, (std::vector<std::string>{"proPackBought", "balances", "success(2)"}));
        EXPECT_EQ(manager->pfInventory.virtualCurrency->CashCount, 10 + 5000);
        EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, 5 + 100 + 7);
        EXPECT_EQ(manager->pfInventory.virtualCurrency->TruckCoinCount, 3);
        EXPECT_EQ(vipBlock->activeSelf(), c.vipBlockShown);
        EXPECT_EQ(offer->activeSelf(), !c.offerClosed) << "the menu's special offer closes";
        EXPECT_TRUE(store->isCustomizePurchaseReady);
        Step(10);  // let the set-up calls the grant started answer
    }
}

// With no fulfilments nothing is added, yet the basket must still be released or it would wait on.
// The recorded calls are not cleared first, so the exact list also shows that the set-up raised
// none of these events.
TEST_F(IAPReceiptTest, AnEmptyGrantStillAnnouncesBalancesAndSuccessAndFreesTheBasket) {
    *manager->pfInventory.virtualCurrency = M::InventoryVirtualCurrency(10, 5, 3);
    store->isCustomizePurchaseReady = false;

    manager->pfIAP.OnValidated({});

    EXPECT_EQ(heard->calls, (std::vector<std::string>{"balances", "success(0)"}));
    EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, 5);
    EXPECT_TRUE(store->isCustomizePurchaseReady);
}

// Runs the iOS event from payload to dialog, first with a good receipt and then with one signed by
// another key. The dialog is built by hand and starts closed, so finding it open means that the
// purchase opened it.
TEST_F(IAPReceiptTest, TheIosPathGrantsTheSameThanksThePlayerAndKeepsTheReceiptOutOfTheLog) {
    engine::GameObject* dialogRoot = NewObject("Dialogs");
    auto* dialogs = dialogRoot->Add<Jov::DialogManager>();
    engine::GameObject* box = engine::GameObject::Create("Box", dialogRoot);
    dialogs->dialogPanel = box->Add<engine::PanelGroup>();
    dialogs->headlineText = engine::GameObject::Create("Headline", box)->Add<engine::Text>();
    dialogs->contentText = engine::GameObject::Create("Content", box)->Add<engine::Text>();
    box->SetActive(false);
    bool openAtClose = false;
    Jov::EventHooks close;
    // Samples the dialog at the moment the overlay closes. A check after the wait would see it
    // open even if it had opened too late. The lambda refers to locals of this test, so the hook
    // is removed at the end.
    close.AddLinked(dialogRoot, Jov::Events::IAP::WaitingProcessClose, [&] { openAtClose = box->activeSelf(); });
    SignIn("iap-player");
    const auto receipt = Receipt("zanvo_diamond_100", "token-ios", keys.receiptKey);
    const auto payloadOf = [](const Jov::GooglePurchase& r) {
        // The purchase data stays a string inside the outer object, so unpacking it gives back
        // exactly the text that was signed.
        return Json{{"json", r.PayloadData.json}, {"signature", r.PayloadData.signature}}.dump();
    };

    Jov::Events::IAP::ValidateIOSReceipt.Call(payloadOf(receipt), "USD", 199);
    ASSERT_TRUE(StepUntil([&] { return !heard->calls.empty() && heard->calls.back() == "close(false)"; }));
    EXPECT_EQ(CachedDiamonds(), 100);
    EXPECT_TRUE(openAtClose) << "the dialog opens before the overlay closes";
    EXPECT_EQ(dialogs->headlineText->text(), "CONGRATULATIONS ON YOUR PURCHASE!");
    // The headline is compared at once, but the content gets more frames because its full text
    // need not be there when the dialog opens.
    EXPECT_TRUE(StepUntil([&] {
        return dialogs->contentText->text() == "I'm happy that you liked our shop. Hope to see you again!";
    }));
    // The signature and the token are looked for separately, since a log line could carry either
    // part of the receipt alone.
    EXPECT_FALSE(log().Contains(receipt.PayloadData.signature));
    EXPECT_FALSE(log().Contains("token-ios"));

    // A refused receipt thanks nobody.
    box->SetActive(false);
    // The first receipt's "close(false)" is the last entry at this point and would satisfy the
    // wait below before the second receipt is answered.
    heard->calls.clear();
    Jov::Events::IAP::ValidateIOSReceipt.Call(payloadOf(Receipt("zanvo_diamond_100", "token-ios-2", keys.foreignKey)),
                                              "USD", 199);
    ASSERT_TRUE(StepUntil([&] { return !heard->calls.empty() && heard->calls.back() == "close(false)"; }));
    EXPECT_FALSE(box->activeSelf());
    close.RemoveAll();
}

}  // namespace
