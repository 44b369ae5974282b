/*
 * Checks how the buy pop-up turns a request to buy a bundle into either a purchase event or a shop
 * error. A test calls the pop-up's menu events with a bundle, the pop-up compares the price with
 * the cached balance, and a listener writes down what it raises. No backend answers: the balance
 * is a plain object the test fills, and purchases end at the listener. The cases run in one scene,
 * so the pop-up's guard against repeated diamond purchases carries over from case to case unless
 * time passes between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIMenu.h"
#include "liveops/BuyProductPopUp.h"
#include "models/economy/EconomyBundle.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "support/EngineTest.h"

namespace buy_product_popup_test {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Jov::Events::UIMenu;

// The shop purchases and shop errors raised, in order.
class Heard : public engine::Component {
public:
    std::vector<std::string> calls;
    void OnEnabled() override {
        // Builds one handler for each currency. The kind is captured as a pointer, which holds
        // because the callers pass string literals.
        const auto purchase = [this](const char* kind) {
            return [this, kind](const std::string& id, M::JovCurrency&) { calls.push_back(std::string(kind) + " " + id); };
        };
        _hooks.AddLinked(this, Menu::ShopPurchaseDiamond, purchase("diamond"));
        _hooks.AddLinked(this, Menu::ShopPurchaseCash, purchase("cash"));
        _hooks.AddLinked(this, Menu::ShowErrorShopAllItemsCash, [this] { calls.push_back("error cash"); });
        _hooks.AddLinked(this, Menu::ShowErrorShopAllItemsDiamond, [this] { calls.push_back("error diamond"); });
        _hooks.AddLinked(this, Menu::ShowErrorShopAllItemsTruckCoin, [this] { calls.push_back("error truck coin"); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }

private:
    Jov::EventHooks _hooks;
};

template <class Kind>
M::EconomyBundle<Kind> Bundle(const std::string& id, M::CurrencyCode code, std::uint32_t amount) {
    M::EconomyBundle<Kind> bundle;
    bundle.PurchaseItemId = id;
    // SalePrice is written through without being created here, so a new bundle has to come with
    // one.
    bundle.SalePrice->CurrencyCode = code;
    bundle.SalePrice->Amount = amount;
    return bundle;
}

class BuyProductPopUpTest : public testing_support::EngineTest {
protected:
    BuyProductPopUpTest() {
        engine::GameObject* root = NewObject("Root");
        backend = root->Add<Jov::PlayFabManager>();
        // The balance object is made by hand, since no sign-in fills the inventory, and the test
        // writes to it before each case.
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>();
        heard = root->Add<Heard>();
        // The fixture keeps no pointer to the pop-up; the tests reach it only through the menu
        // events.
        NewObject("BuyProductPopUp")->Add<Jov::BuyProductPopUp>();
    }

    Jov::PlayFabManager* backend = nullptr;
    Heard* heard = nullptr;
};

TEST_F(BuyProductPopUpTest, TheBalanceOfThePricesCurrencyDecidesAndTheDiamondGuardHoldsASecond) {
    auto cash500Diamonds = Bundle<M::EconomyCash>("cash_pack", M::CurrencyCode::DM, 500);
    auto storeDiamonds = Bundle<M::EconomyDiamond>("diamond_pack", M::CurrencyCode::RM, 499);
    auto otherDiamonds = Bundle<M::EconomyDiamond>("diamond_pack_big", M::CurrencyCode::RM, 999);
    auto unpriced = Bundle<M::EconomyCash>("cash_free", M::CurrencyCode::None, 0);
    struct Case {
        const char* name;
        int diamonds;
        std::vector<std::pair<double, std::function<void()>>> taps;  // seconds before each tap
        std::vector<std::string> expected;
    };
    // The taps hold the bundles by reference, so the bundles must outlive the list of cases.
    const auto cash = [&] { Menu::SetBuyProductPopUpCash.Call(cash500Diamonds); };
    const auto diamond = [&] { Menu::SetBuyProductPopUpDiamond.Call(storeDiamonds); };
    const auto other = [&] { Menu::SetBuyProductPopUpDiamond.Call(otherDiamonds); };
    // A balance equal to the price is enough: 500 buys at 500 and 499 does not. The guard goes by
    // bundle: the same diamond pack after 0.5 s is dropped, after 1.5 s it passes, and another
    // pack passes at 0.5 s. Cash bundles have no such guard, so two taps at once give two
    // purchases. A price in no currency raises neither a purchase nor an error.
    const std::vector<Case> cases{
        {"a cash bundle priced 500 diamonds, 499 held", 499, {{0, cash}}, {"error diamond"}},
        {"a cash bundle priced 500 diamonds, 500 held", 500, {{0, cash}}, {"cash cash_pack"}},
        {"a store-priced diamond bundle with empty balances", 0, {{0, diamond}}, {"diamond diamond_pack"}},
        {"the same diamond bundle 0.5 s apart", 0, {{0, diamond}, {0.5, diamond}}, {"diamond diamond_pack"}},
        {"the same diamond bundle 1.5 s apart", 0, {{0, diamond}, {1.5, diamond}},
         {"diamond diamond_pack", "diamond diamond_pack"}},
        {"two diamond bundles 0.5 s apart", 0, {{0, diamond}, {0.5, other}},
         {"diamond diamond_pack", "diamond diamond_pack_big"}},
        {"the same cash bundle twice at once", 1000, {{0, cash}, {0, cash}}, {"cash cash_pack", "cash cash_pack"}},
        {"an entry priced in no currency", 1000, {{0, [&] { Menu::SetBuyProductPopUpCash.Call(unpriced); }}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts after the guard of the one before has run out.
        StepSeconds(1.5);
        backend->pfInventory.virtualCurrency->DiamondCount = c.diamonds;
        heard->calls.clear();
        for (const auto& [wait, tap] : c.taps) {
            // A wait of 0 steps no frame, so both cash taps fall in the same one.
            if (wait > 0) StepSeconds(wait);
            tap();
        }
        EXPECT_EQ(heard->calls, c.expected);
    }
}

}  // namespace buy_product_popup_test
