// The pro pack offer as the menu scene builds it, the map's button to it, the pro items only owners see, and the
// other store platform's hand-off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuShop.h"
#include "content/support/MenuCanvas.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/GetProButton.h"
#include "liveops/IAPManager.h"
#include "liveops/ProItemContainer.h"
#include "liveops/ProPackPanel.h"
#include "models/economy/EconomyBundle.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryProPack.h"
#include "multiplayer/NetworkManager.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/JovSceneManager.h"

namespace pro_pack_test {

namespace M = MAVO3::Server::Domain::Models;
using testing_support::Tap;

// What the offer tells the bus.
class OfferHeard : public engine::Component {
public:
    void OnEnabled() override {
        // Each event is written down as a short word in the order it arrives, so one comparison of
        // the list checks which events came, how often and in what order.
        _hooks.AddLinked(this, Jov::Events::UICommon::CloseProPackPanel, [this] { calls.push_back("close"); });
        _hooks.AddLinked(this, Jov::Events::UICommon::ShowProPackPanel, [this] { calls.push_back("show"); });
        _hooks.AddLinked(this, Jov::Events::UIMenu::ShowMainMenuPanel, [this] { calls.push_back("main menu"); });
        // Only the pack's id is kept. The price that comes with it is not looked at.
        _hooks.AddLinked(this, Jov::Events::UICommon::PurchaseProPack,
                         [this](const std::string& id, M::JovCurrency&) { calls.push_back("buy " + id); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    std::vector<std::string> calls;

private:
    Jov::EventHooks _hooks;
};

class ProPackTest : public testing_support::EngineTest {
protected:
    // The pack goes into the backend client's list before the screen is built and opened, so the
    // offer has something to sell from the start.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* root = NewObject("Root");
        backend = root->Add<Jov::PlayFabManager>();
        scenes = root->Add<Jov::JovSceneManager>();
        // The offer closes differently in the menu and in a game scene, so the scene's type is set
        // by hand. Tests start in the menu.
        scenes->currentSceneType = Jov::JovSceneType::MenuScene;
        auto pack = std::make_shared<M::EconomyBundle<M::IEconomyItem>>();
        pack->PurchaseItemId = "zanvo_pro_pack";
        pack->SalePrice = std::make_shared<M::JovCurrency>(M::JovCurrency{M::CurrencyCode::CM, 100});
        backend->pfEconomy.proPackList.push_back(pack);
        const menu_canvas_testing::MenuCanvas built = menu_canvas_testing::BuildMenuCanvas(*engine::Scenes::Active());
        menu = built.menu;
        mainMenu = built.mainMenu;
        content::BuildShopAndProPack(*menu, *mainMenu, built.canvas);
        heard = NewObject("Heard")->Add<OfferHeard>();
        Step();
        panel = menu->proPackPanel->Get<Jov::ProPackPanel>();
    }
    // As the main menu's button does.
    void Open() {
        // Switched on before the event, so the panel is there to hear it. Half a second lets it
        // fade in, and the list is cleared last, so tests see only what follows the opening.
        menu->proPackPanel->SetActive(true);
        Jov::Events::UICommon::ShowProPackPanel.Call();
        StepSeconds(0.5);
        heard->calls.clear();
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::JovSceneManager* scenes = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::MainMenuPanel* mainMenu = nullptr;
    Jov::ProPackPanel* panel = nullptr;
    OfferHeard* heard = nullptr;
};

TEST_F(ProPackTest, TheBuyButtonBuysOnceHoweverOftenTheOfferOpens) {
    NewObject("Store")->Add<Jov::IAPManager>();
    // Three visits with two show events each. If every showing added another handler to the
    // button, the tap would be heard more than once, already on the first visit.
    for (int visit = 0; visit < 3; ++visit) {
        Open();
        Jov::Events::UICommon::ShowProPackPanel.Call();
        heard->calls.clear();
        ASSERT_TRUE(Tap(panel->buyButton));
        EXPECT_EQ(heard->calls, std::vector<std::string>{"buy zanvo_pro_pack"});
        // Closed and stepped one frame, so the next visit is a real reopening and not a second
        // event on an open screen.
        panel->Close();
        Step();
    }
}

// The same event in both scene types. In the menu the close is also announced on the bus for the
// main menu, while in the game the panel only switches itself off.
TEST_F(ProPackTest, APackBoughtClosesTheOfferInTheMenuAndInTheGame) {
    Open();
    Jov::Events::UIMenu::ProPackBought.Call();
    EXPECT_FALSE(menu->proPackPanel->activeSelf());
    EXPECT_EQ(heard->calls, std::vector<std::string>{"close"}) << "the main menu fades its group out on it";

    scenes->currentSceneType = Jov::JovSceneType::GameScene;
    // Open clears the list, so the "close" from the menu part can't be mistaken for one from the
    // game part.
    Open();
    Jov::Events::UIMenu::ProPackBought.Call();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(heard->calls.empty()) << "the game scene's offer closes itself, nothing more";
}

TEST_F(ProPackTest, TheBackKeyClosesOnlyAnOfferThatIsSeen) {
    menu->lastPanel = "propack";
    menu->proPackPanel->SetActive(true);
    // One frame only: the panel is active but hasn't faded in, and the back key must leave both it
    // and the panel's name alone.
    Step();
    PressBackKey();
    EXPECT_TRUE(menu->proPackPanel->activeSelf()) << "not faded in yet";
    EXPECT_EQ(menu->lastPanel, "propack");
    Open();
    PressBackKey();
    EXPECT_FALSE(menu->proPackPanel->activeSelf());
    EXPECT_EQ(menu->lastPanel, "mainMenu");
}

// Over the main menu the back key would ask to quit: the offer takes it while it is open, and gives it back.
TEST_F(ProPackTest, AnOfferOpenedOverTheMainMenuTakesTheBackKeyUntilItCloses) {
    menu->lastPanel = "mainMenu";
    // Nothing here names the offer as the last panel. Opening it must do that itself, or the back
    // key would still be the main menu's.
    Open();
    EXPECT_EQ(menu->lastPanel, "propack");
    PressBackKey();
    EXPECT_FALSE(menu->proPackPanel->activeSelf());
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    // The pop-up may not exist at all, which counts as no question asked, so the pointer is
    // checked before its opacity.
    EXPECT_FALSE(menu->quitPopup && menu->quitPopup->opacity() > 0) << "no quit question over the offer";

    // The second way out: a purchase instead of the back key must hand the key back just the same.
    Open();
    Jov::Events::UIMenu::ProPackBought.Call();
    EXPECT_EQ(menu->lastPanel, "mainMenu") << "a bought pack gives the key back to the main menu";
}

TEST_F(ProPackTest, TheMapButtonBringsTheMainMenuThenTheOffer) {
    auto* button = NewObject("MapObject")->Add<Jov::GetProButton>();
    menu->proPackPanel->SetActive(false);
    button->OpenProPackPanel();
    // The order is part of the check: the main menu has to come first, as the offer is shown over
    // it.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"main menu", "show"}));
    EXPECT_TRUE(menu->proPackPanel->activeSelf()) << "the offer's screen is switched on to be seen";
}

TEST_F(ProPackTest, ProItemsShowToOwnersAndDefaultItemsOnlyOffline) {
    using TorvenNet_::Management::General::NetworkManager;
    auto* network = NewObject("Network")->Add<NetworkManager>();
    struct Case {
        bool owner, online, proShown, defaultShown;
    };
    // Two opposite rows, an owner online and a player without the pack offline, so each parent is
    // seen both on and off.
    for (const Case& c : {Case{true, true, true, false}, Case{false, false, false, true}}) {
        SCOPED_TRACE(c.owner ? "an owner online" : "no owner, offline");
        backend->pfInventory.inventoryProPackList.clear();
        if (c.owner) backend->pfInventory.inventoryProPackList.push_back(std::make_shared<M::InventoryProPack>());
        network->IsConnected = c.online;
        // A new container for each row, so its choice is made from the state just set and not kept
        // from the row before.
        engine::GameObject* container = NewObject("ProItemContainer");
        auto* items = container->Add<Jov::ProItemContainer>();
        items->proItemsParent = engine::GameObject::Create("Pro", container);
        items->defaultItemsParent = engine::GameObject::Create("Default", container);
        // Both parents start the opposite way from what is expected. A container that did nothing
        // would fail in both rows.
        items->proItemsParent->SetActive(!c.proShown);
        items->defaultItemsParent->SetActive(!c.defaultShown);
        Step();
        EXPECT_EQ(items->proItemsParent->activeSelf(), c.proShown);
        EXPECT_EQ(items->defaultItemsParent->activeSelf(), c.defaultShown);
    }
    // The second row already ends offline. This keeps the network so whatever the rows were.
    network->IsConnected = false;
}

}  // namespace pro_pack_test
