// The shop screen as the menu scene builds it: the tab it opens on and reopens on, its lists made from one
// template and reused, the pop-ins, one purchase per tap, and what it leaves on the bus and the back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuShop.h"
#include "content/support/MenuCanvas.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "liveops/BuyProductPopUp.h"
#include "liveops/CashPanel.h"
#include "liveops/DiamondPanel.h"
#include "liveops/ShopIconSpawner.h"
#include "liveops/ShopRootPanel.h"
#include "models/economy/EconomyBundle.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyDiamondData.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace shop_screen_test {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Jov::Events::UIMenu;
using testing_support::Tap;

// Builds one catalogue entry holding a single pack, the shape the panels list. For "cash_a",
// 50000, DM and 50 the entry is bought as cash_a for 50 in DM, and its pack carries the amount
// 50000. Pack and Data have to match, since the data is handed over through SetData.
template <class Pack, class Data>
std::shared_ptr<M::EconomyBundle<Pack>> Bundle(const std::string& id, std::uint32_t amount, M::CurrencyCode code,
                                               std::uint32_t price) {
    auto entry = std::make_shared<M::EconomyBundle<Pack>>();
    entry->PurchaseItemId = id;
    entry->SalePrice = std::make_shared<M::JovCurrency>(M::JovCurrency{code, price});
    auto pack = std::make_shared<Pack>();
    auto data = std::make_shared<Data>();
    data->Amount = amount;
    // The pack's name differs from the purchase id on purpose of telling them apart: an item
    // showing "diamond_1" got it from the entry, while "diamond_1_name" would come from the pack.
    pack->SetData(id + "_name", data);
    entry->AddEconomyItem(pack);
    return entry;
}

// The shop's purchases as the purchase handler raises them.
class PurchasesHeard : public engine::Component {
public:
    // Both purchase events write into one list in the order raised, so a tap that buys twice shows
    // as a second id. The hooks come off again in OnDisabled, which keeps the pair balanced if the
    // component is switched off and on.
    void OnEnabled() override {
        for (auto* event : {&Menu::ShopPurchaseDiamond, &Menu::ShopPurchaseCash})
            _hooks.AddLinked(this, *event, [this](const std::string& id, M::JovCurrency&) { bought.push_back(id); });
        _hooks.AddLinked(this, Menu::ShowBuyProductPopUpCash, [this] { ++cashPopUps; });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    std::vector<std::string> bought;
    int cashPopUps = 0;

private:
    Jov::EventHooks _hooks;
};

class ShopScreenTest : public testing_support::EngineTest {
protected:
    // Fills the backend's lists first, then builds the canvas, adds the shop to it and takes the
    // pointers the tests use. The test bodies may still change the catalogue afterwards, because
    // the panels read it when they are shown, not when they are built.
    void SetUp() override {
        EngineTest::SetUp();
        backend = NewObject("Backend")->Add<Jov::PlayFabManager>();
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>(1000, 1000, 0);
        SetDiamonds(3);
        for (const char* id : {"cash_a", "cash_b"})
            backend->pfEconomy.cashList.push_back(Bundle<M::EconomyCash, M::EconomyCashData>(id, 50000, M::CurrencyCode::DM, 50));
        const menu_canvas_testing::MenuCanvas built = menu_canvas_testing::BuildMenuCanvas(*engine::Scenes::Active());
        built.mainMenu->canvasGroup = built.mainMenu->gameObject().Add<engine::PanelGroup>();
        menu = built.menu;
        mainMenu = built.mainMenu;
        menu->mainParent = engine::GameObject::Create("MainParent", built.canvas);
        menu->mainParent->Add<engine::PanelGroup>();
        content::BuildShopAndProPack(*menu, *mainMenu, built.canvas);
        engine::GameObject::Create("BuyProductPopUp", built.canvas)->Add<Jov::BuyProductPopUp>();
        heard = NewObject("Heard")->Add<PurchasesHeard>();
        Step();
        shop = &*menu->shopPanelNew;
        root = shop->Get<Jov::ShopRootPanel>();
        // The root's diamondPanel and cashPanel are the groups whose opacity shows or hides a tab.
        // The components that hold the item lists sit on the same objects, hence the way through
        // gameObject().
        diamonds = root->diamondPanel->gameObject().Get<Jov::DiamondPanel>();
        cash = root->cashPanel->gameObject().Get<Jov::CashPanel>();
    }

    // Replaces the whole diamond catalogue with count entries in id order. A count of 3 gives
    // diamond_0 to diamond_2 with amounts 100, 200 and 300, each priced 199 in RM. Nothing on
    // screen changes until the panel is shown again.
    void SetDiamonds(int count) {
        backend->pfEconomy.diamondList.clear();
        for (int k = 0; k < count; ++k)
            backend->pfEconomy.diamondList.push_back(Bundle<M::EconomyDiamond, M::EconomyDiamondData>(
                "diamond_" + std::to_string(k), 100 * (k + 1), M::CurrencyCode::RM, 199));
    }
    // As the top bar's shop button does.
    void Open() {
        // lastPanel is written after the opening, so it surely reads "shopPanel" before a test
        // leaves the shop and expects "mainMenu" there. Three diamonds need about 1.8 s to pop in,
        // which the 3 s cover.
        menu->OpenShop();
        menu->lastPanel = "shopPanel";
        StepSeconds(3);
    }
    // A failed ASSERT here ends only this helper, not the calling test, and it needs the helper to
    // return void.
    void Leave() {
        ASSERT_TRUE(Tap(root->backButton));
        StepSeconds(0.6);
    }
    // The diamond panel is asked first, so while both panels are visible the answer is "diamond".
    // An answer of "cash" therefore also proves that the diamond panel has faded to nothing.
    std::string TabShown() const {
        if (root->diamondPanel->opacity() > 0) return "diamond";
        if (root->cashPanel->opacity() > 0) return "cash";
        return "none";
    }
    // Counts by each item's own active flag and skips empty slots. Spare items stay in itemList
    // switched off, so the result can be lower than the list's size, such as 3 out of 5.
    template <class Panel>
    static int ActiveItems(const Panel& panel) {
        int active = 0;
        for (const auto& item : panel.itemList) active += item && item->gameObject().activeSelf() ? 1 : 0;
        return active;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::MainMenuPanel* mainMenu = nullptr;
    engine::GameObject* shop = nullptr;
    Jov::ShopRootPanel* root = nullptr;
    Jov::DiamondPanel* diamonds = nullptr;
    Jov::CashPanel* cash = nullptr;
    PurchasesHeard* heard = nullptr;
};

TEST_F(ShopScreenTest, TheFirstOpeningShowsTheDiamondsPoppingInOneAfterAnother) {
    // Calls OpenShop directly, because Open would run 3 s ahead and the pop-ins would be over
    // before the first check.
    menu->OpenShop();
    Step();
    EXPECT_EQ(TabShown(), "diamond");
    ASSERT_EQ(ActiveItems(*diamonds), 3);
    EXPECT_EQ(diamonds->itemList[1]->ItemId, "diamond_1");
    EXPECT_EQ(diamonds->itemList[1]->gameObject().name(), "diamond_1");
    EXPECT_EQ(diamonds->itemList[1]->productGivenValueText->text(), "200");
    const auto scale = [this](int k) { return diamonds->itemList[k]->transform().localScale().x; };
    // Each item waits 0.1 s, then grows over 0.5 s; the next starts as it ends.
    StepSeconds(0.05);
    EXPECT_EQ(scale(0), 0.f) << "the delay first";
    // The checks fall at about 0.05, 0.65, 1.25 and 1.85 s, plus the opening frame. Item 0 is full
    // at 0.6 s while item 1 still waits until 0.7 s; item 1 is full at 1.2 s and item 2 at 1.8 s.
    // Each check thus has only about 0.05 s to spare if the delay or the growth changes.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(scale(0), diamonds->scaleValue);
    EXPECT_EQ(scale(1), 0.f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(scale(1), diamonds->scaleValue);
    EXPECT_EQ(scale(2), 0.f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(scale(2), diamonds->scaleValue);
}

TEST_F(ShopScreenTest, BackReopensOnDiamondsAndAReopenWhileOpenGivesTheTabLastChosen) {
    Open();
    ASSERT_TRUE(Tap(root->cashToggle));
    StepSeconds(2);
    EXPECT_EQ(TabShown(), "cash");
    EXPECT_EQ(ActiveItems(*cash), 2);
    // A pop-up closed over the shop reopens it: the tab last chosen.
    Menu::ShowShopPanel.Call();
    Step();
    EXPECT_EQ(TabShown(), "cash");

    // Leaving resets the choice: cash was the last tab, yet the next opening has to land on
    // diamonds. The main menu and the menu manager each keep their own record of the current
    // panel, and both must be set back.
    Leave();
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_EQ(mainMenu->lastPanel2, "main");
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    EXPECT_TRUE(menu->mainParent->activeSelf());
    Open();
    EXPECT_EQ(TabShown(), "diamond");
    // The toggles follow the tab shown, so the cash tab takes a tap again at once.
    EXPECT_TRUE(root->diamondToggle->on());
    ASSERT_TRUE(Tap(root->cashToggle));
    Step();
    EXPECT_EQ(TabShown(), "cash");
}

// The short-balance dialog opens the shop and then names the tab to land on.
TEST_F(ShopScreenTest, TheDialogsTabStepsLandOnTheirTabWithItsList) {
    Open();
    Menu::SetCashPanelToggle.Call();
    StepSeconds(2);
    EXPECT_EQ(TabShown(), "cash");
    EXPECT_TRUE(root->cashToggle->on());
    EXPECT_EQ(ActiveItems(*cash), 2);
    // One frame is enough here because TabShown answers "diamond" as soon as that panel has any
    // opacity, even if the cash panel were still fading.
    Menu::SetDiamondPanelToggle.Call();
    Step();
    EXPECT_EQ(TabShown(), "diamond");
    EXPECT_TRUE(root->diamondToggle->on());
}

TEST_F(ShopScreenTest, EachVisitHoldsOneHandlerOfEachForwardedEventAndLeavesNone) {
    // Counts only the handlers that belong to root. PurchasesHeard also listens to
    // ShowBuyProductPopUpCash, and that hook must not enter the figure.
    const auto counts = [this] {
        return std::vector<std::size_t>{Menu::ShowBuyProductPopUpDiamond.HandlerCountOf(root),
                                        Menu::ShowBuyProductPopUpCash.HandlerCountOf(root),
                                        Menu::ShowBuyProductPopUpBundle.HandlerCountOf(root),
                                        Menu::ShowBuyProductPopUpBoost.HandlerCountOf(root),
                                        Menu::ShowBuyProductPopUpCharacter.HandlerCountOf(root),
                                        Menu::ShowShopPanel.HandlerCountOf(root)};
    };
    // Repeating the visit brings out a handler that is left behind: it would make the second visit
    // count 2 instead of 1. The tab switch inside each visit checks that changing tabs adds none
    // either.
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        Open();
        ASSERT_TRUE(Tap(root->cashToggle));
        Step();
        // The round brackets matter: they make six elements of value 1, where braces would make
        // the two elements 6 and 1.
        EXPECT_EQ(counts(), std::vector<std::size_t>(6, 1));
        Leave();
        EXPECT_EQ(counts(), std::vector<std::size_t>(6, 0));
    }
}

TEST_F(ShopScreenTest, SwitchingTabsOftenThenTappingOneItemBuysOnce) {
    Open();
    // Waiting 0.2 s per tab is shorter than one diamond's pop-in of 0.6 s, so each switch cuts the
    // running one short. As the items are reused, a click handler added at each showing would pile
    // up and buy several times on the one tap below.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(Tap(root->cashToggle));
        StepSeconds(0.2);
        ASSERT_TRUE(Tap(root->diamondToggle));
        StepSeconds(0.2);
    }
    ASSERT_TRUE(Tap(root->cashToggle));
    StepSeconds(2);
    ASSERT_TRUE(Tap(cash->itemList[1]->buyButton));
    EXPECT_EQ(heard->cashPopUps, 1);
    EXPECT_EQ(heard->bought, std::vector<std::string>{"cash_b"});
}

TEST_F(ShopScreenTest, AShorterCatalogueReusesItsItemsAndLeavesTheRestOff) {
    SetDiamonds(5);
    Open();
    ASSERT_EQ(ActiveItems(*diamonds), 5);
    // Kept to compare identity later: the same object in slot 0 after a second opening shows it
    // was refilled and not replaced.
    const engine::Ref<Jov::DiamondItem> first = diamonds->itemList[0];
    Leave();
    SetDiamonds(3);
    Open();
    EXPECT_EQ(diamonds->itemList.size(), 5u) << "items are reused, never made again";
    EXPECT_EQ(diamonds->itemList[0], first);
    EXPECT_EQ(ActiveItems(*diamonds), 3);
    // An empty catalogue must switch every item off. The panel is asked through its event while
    // the shop is open, and the count is checked with no frame in between, so the list has to be
    // refreshed within the call itself.
    SetDiamonds(0);
    Menu::ShowDiamondPanel.Call();
    EXPECT_EQ(ActiveItems(*diamonds), 0);
}

TEST_F(ShopScreenTest, TheBackKeyLeavesOnlyWhileTheShopIsSeen) {
    Open();
    // The object stays active and only its group turns invisible, so this tells apart a key check
    // that looks at the opacity from one that looks at the active flag.
    root->canvasGroup->setOpacity(0);
    PressBackKey();
    EXPECT_TRUE(shop->activeSelf()) << "an unseen shop ignores the key";
    root->canvasGroup->setOpacity(1);
    PressBackKey();
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_EQ(mainMenu->lastPanel2, "main");
}

}  // namespace shop_screen_test

namespace shop_icon_test {

class ShopIconSpawnerTest : public testing_support::EngineTest {};

TEST_F(ShopIconSpawnerTest, TheIconIsMadeUnderTheSpawnerWhereItStands) {
    // The template is registered with its "Misc/" folder while the spawner is given the bare name,
    // so the spawner has to add the folder itself. The registration comes before the activation
    // that looks it up.
    engine::BuiltIn::RegisterTemplate("Misc/TestShopIcon", [] { return engine::GameObject::Create("TestShopIcon"); });
    engine::GameObject* spot = NewObject("GunShopTrigger");
    spot->transform().setPosition({10, 0, 5});
    // The object is switched off while the component is added, so the icon's name can be set
    // before the component is enabled. Switching it on then spawns at once, with no frame stepped.
    spot->SetActive(false);
    auto* spawner = spot->Add<Jov::ShopIconSpawner>();
    spawner->iconNameToSpawn = "TestShopIcon";
    spot->SetActive(true);
    ASSERT_EQ(spot->ChildCount(), 1u);
    // A world position equal to the spawner's together with a local position of zero shows that
    // the icon is a child without an offset of its own.
    EXPECT_EQ(spot->Child(0)->transform().position(), (engine::Vector3{10, 0, 5}));
    EXPECT_EQ(spot->Child(0)->transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

}  // namespace shop_icon_test
