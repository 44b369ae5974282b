/*
 * Drives the truck garage, the upgrade screen and the stance page of the built menu scene through
 * button taps and UI events, then checks what the panels show and which commands they raise. A
 * listener component writes each command it hears into a list of strings, and each fixture empties
 * that list once its set-up is done, so a test compares only what its own steps caused. The
 * carousel tests run over caches filled by hand. The upgrade and stance tests run over a client
 * fixture with a service behind it, so they can also check the charged balance and the stored
 * truck data. In each fixture the backend object must be kept across loads before the scene is
 * loaded, and panels are looked up only after the first step.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "content/scenes/MenuScene.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "core/scene/MenuManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/content/UpgradePrice.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryProPack.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "platform/sky/Sky.h"
#include "platform/vehicle/VehicleTest.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "truck/VehicleController.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/MyTrucksCustomizePanel.h"
#include "ui/garage/MyTrucksCustomizeTuningStancePanel.h"
#include "ui/garage/MyTrucksPanel.h"
#include "ui/garage/MyTrucksUpgradePanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "ui/menu/UpgradePanelAnimation.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace garage_trucks_test {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Jov::Events::UIMenu;
using testing_support::Tap;

// The carousel's and the rows' command events, in order, with their truck ids.
class GarageHeard : public engine::Component {
public:
    // One entry per event: a fixed word, followed by the arguments where the event has them, as in
    // "show own-b" or "stance 0.16 1.5". Tests compare the whole list where nothing else may have
    // been raised, and single positions where only the order matters.
    std::vector<std::string> events;

    // Each hook's lambda captures this component, so the hooks live only while it is enabled and
    // OnDisabled drops them all together.
    void OnEnabled() override {
        _hooks.AddLinked(this, Menu::ShowMyTrucksTruck, [this](const std::string& id) { events.push_back("show " + id); });
        _hooks.AddLinked(this, Menu::SelectMyTrucksTruck, [this](const std::string& id) { events.push_back("select " + id); });
        _hooks.AddLinked(this, Menu::ShowMainMenuPanel, [this] { events.emplace_back("main menu"); });
        _hooks.AddLinked(this, Menu::ShowErrorMyTrucksUpgrade, [this] { events.emplace_back("upgrade error"); });
        _hooks.AddLinked(this, Menu::MyTrucksEngineUpgrade, [this] { events.emplace_back("engine"); });
        _hooks.AddLinked(this, Menu::MyTrucksTurboUpgrade, [this] { events.emplace_back("turbo"); });
        _hooks.AddLinked(this, Menu::MyTrucksFuelTankUpgrade, [this] { events.emplace_back("fuel tank"); });
        _hooks.AddLinked(this, Jov::Events::UICommon::ShowProPackPanel, [this] { events.emplace_back("pro pack offer"); });
        _hooks.AddLinked(this, Menu::TruckTuningStanceData, [this](const std::string& height, const std::string& camber) {
            events.push_back("stance " + height + " " + camber);
        });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }

private:
    Jov::EventHooks _hooks;
};

// A missing group counts as not opaque. Both conditions must hold, so a panel still fading in at
// opacity 0.9, or fully drawn but not yet accepting input, gives false.
bool Opaque(const engine::Ref<engine::PanelGroup>& group) { return group && group->opacity() >= 1 && group->interactable(); }

// Reads the panel group on the arrow's own object. Neither the arrow nor the group is checked for
// null, so this is only for arrows known to carry one.
float Opacity(const engine::Ref<engine::Button>& arrow) { return arrow->gameObject().Get<engine::PanelGroup>()->opacity(); }

// Adds one for each segment whose own object is switched on; a level of 2 is expected to light two
// segments.
int LitSegments(const std::vector<engine::Ref<engine::Image>>& bar) {
    int lit = 0;
    for (const auto& segment : bar) lit += segment->gameObject().activeSelf();
    return lit;
}

// The menu scene as built, over a backend client's caches holding three owned trucks, the second selected, with
// the main menu shown.
class CompanyGarageTest : public testing_support::EngineTest {
protected:
    // The root is kept across loads because LoadScene comes later, and the caches and the listener
    // must still be there when the scene's panels read them.
    CompanyGarageTest() {
        engine::GameObject* root = NewObject("Root");
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        root->Add<Jov::UIManager>();
        root->Add<Jov::CameraManager>();
        heard = root->Add<GarageHeard>();
        // Has to exist before Select, which writes straight through this pointer.
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        Select("own-b");
        // The order of this list is the order of the carousel: own-a is index 0, own-b index 1,
        // own-c index 2. The events name a truck by the plain id passed second, not by the
        // "truck_" form.
        for (const char* id : {"own-a", "own-b", "own-c"}) {
            auto truck = std::make_shared<M::InventoryTruck>(std::string("truck_") + id, id, "", M::Map<M::Text>{});
            truck->inventoryTruckData = std::make_shared<M::InventoryTruckData>();
            backend->pfInventory.truckList.push_back(truck);
        }
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        // Looked up after the step that follows the load, once the scene's panels have registered
        // their instances.
        menu = Jov::UIManagerMenu::Instance.get();
        mainMenu = Jov::MainMenuPanel::Instance.get();
        carousel = menu->CompanyPanel->gameObject().Get<Jov::MyTrucksPanel>();
        Jov::PanelActivator::ActivePanel(menu->MainMenuPanel);
        // Discards whatever the load and the main menu raised, so the first entry a test sees
        // comes from opening the garage.
        heard->events.clear();
    }

    // Changes only the cached profile and does not check that the truck is owned, which lets a
    // test select an id missing from the list. It has to be called before the garage opens, as the
    // opening reads the selection.
    void Select(const std::string& id) { backend->pfProfile.profileGeneral->SelectedTruckInstanceId = id; }

    // The main menu's company button, and the company garage in.
    void OpenCompany() {
        // Expects the main menu to be showing, since it goes in through that menu's button. The
        // final check makes sure the carousel can be tapped when this returns.
        ASSERT_TRUE(Tap(mainMenu->companyButton));
        Step();
        ASSERT_TRUE(Opaque(menu->CompanyPanel));
    }

    // These point at objects owned by the engine's world; the last three are found again for each
    // test after its scene is loaded.
    Jov::PlayFabManager* backend = nullptr;
    GarageHeard* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::MainMenuPanel* mainMenu = nullptr;
    Jov::MyTrucksPanel* carousel = nullptr;
};

TEST_F(CompanyGarageTest, TheOpeningShowsTheSelectedTruckAndEachStepSelectsTheTruckItShows) {
    OpenCompany();
    const engine::Ref<engine::GameObject> garage = Jov::MenuManager::Instance->companyShowroomObj;
    ASSERT_TRUE(garage);
    EXPECT_EQ(garage->transform().position().y, 1000);
    EXPECT_TRUE(garage->ChildNamed("SpawnPoint"));
    EXPECT_FALSE(Opaque(menu->MainMenuPanel));
    // A single entry: the opening shows the selected truck but does not select it again. Being the
    // middle one of three, own-b has a neighbour on both sides, so both arrows are on.
    EXPECT_EQ(heard->events, std::vector<std::string>{"show own-b"});
    for (const auto* arrow : {&carousel->leftTruckButton, &carousel->rightTruckButton}) {
        EXPECT_EQ(Opacity(*arrow), 1);
        EXPECT_TRUE((*arrow)->interactable());
    }

    heard->events.clear();
    ASSERT_TRUE(Tap(carousel->rightTruckButton));
    // The show must come before the select. own-c is the last truck, so the right arrow has
    // nowhere further to go and turns dim and unresponsive.
    EXPECT_EQ(heard->events.front(), "show own-c");
    EXPECT_EQ(heard->events.at(1), "select own-c");
    EXPECT_EQ(Opacity(carousel->rightTruckButton), Jov::MyTrucksPanel::kDisabledOpacity);
    EXPECT_FALSE(carousel->rightTruckButton->interactable());
    EXPECT_TRUE(carousel->leftTruckButton->interactable());

    // The pressed arrow sleeps for half a second of game time, the other one does not.
    EXPECT_FALSE(carousel->rightTruckButton->gameObject().activeSelf());
    EXPECT_TRUE(carousel->leftTruckButton->gameObject().activeSelf());
    // 0.4 seconds is still inside the half second; the 0.2 that follow bring the total to 0.6,
    // past its end. The sleep switches the object off, which is separate from the arrow being
    // disabled at the end of the row.
    StepSeconds(0.4);
    EXPECT_FALSE(carousel->rightTruckButton->gameObject().activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(carousel->rightTruckButton->gameObject().activeSelf());
}

// An unknown selection behaves like a place just before the first truck: nothing lies to the left,
// and one step right lands on index 0.
TEST_F(CompanyGarageTest, ASelectedTruckNotOwnedOpensWithTheLeftArrowOffAndTheRightArrowGoesToTheFirstTruck) {
    Select("sold-long-ago");
    OpenCompany();
    EXPECT_EQ(heard->events, std::vector<std::string>{"show sold-long-ago"});
    EXPECT_FALSE(carousel->leftTruckButton->interactable());
    EXPECT_EQ(Opacity(carousel->leftTruckButton), Jov::MyTrucksPanel::kDisabledOpacity);
    ASSERT_TRUE(Tap(carousel->rightTruckButton));
    // The list was not cleared after the opening, so entry 0 is still its show and the arrow's own
    // show is entry 1.
    EXPECT_EQ(heard->events.at(1), "show own-a");
    EXPECT_EQ(carousel->currentInventoryTruckIndex, 0);
}

TEST_F(CompanyGarageTest, TheChangeLocationButtonLeavesTheGarageForTheMainMenuFromTheOpeningOn) {
    OpenCompany();
    // This copy is never assigned again, so it can only turn false later because the showroom
    // object itself has gone.
    const engine::Ref<engine::GameObject> garage = Jov::MenuManager::Instance->companyShowroomObj;
    platform::sky::Sky* sky = Jov::EnvironmentManagerGame::Instance->todSkyGame.get();
    ASSERT_TRUE(sky);
    EXPECT_FALSE(sky->gameObject().activeSelf()) << "the opening switches the sky off";
    heard->events.clear();

    // No step first: the way out is there as the garage opens.
    ASSERT_TRUE(Tap(carousel->changeLocationButton));
    Step();
    EXPECT_FALSE(garage);
    EXPECT_EQ(menu->CompanyPanel->opacity(), 0);
    EXPECT_TRUE(sky->gameObject().activeSelf());
    EXPECT_FALSE(menu->companyRootPanel->activeSelf());
    EXPECT_EQ(heard->events, std::vector<std::string>{"main menu"});
}

// The upgrade screen and the hub opened from the carousel go back to the main menu: the garage closes behind.
TEST_F(CompanyGarageTest, BackFromAScreenOpenedInTheGarageClosesTheGarage) {
    // Both rounds run in the same scene, so the second also shows that the garage can be opened
    // again after being closed by the way back.
    for (const bool upgrade : {true, false}) {
        SCOPED_TRACE(upgrade ? "the upgrade screen" : "the hub");
        OpenCompany();
        const engine::Ref<engine::GameObject> garage = Jov::MenuManager::Instance->companyShowroomObj;
        ASSERT_TRUE(Tap(upgrade ? carousel->myTrucksUpgradeButton : carousel->myTrucksCustomizeButton));
        StepSeconds(1);
        EXPECT_TRUE(garage) << "the garage stays while its screens are open";
        // The key is held for exactly one step and then released, so the second round starts with
        // it up and can press it afresh.
        engine::Input::Test::PressKey(engine::Key::Escape);
        Step();
        engine::Input::Test::ReleaseKey(engine::Key::Escape);
        StepSeconds(1);
        EXPECT_FALSE(garage);
        EXPECT_TRUE(Jov::EnvironmentManagerGame::Instance->todSkyGame->gameObject().activeSelf());
        EXPECT_FALSE(menu->companyRootPanel->activeSelf());
        EXPECT_TRUE(Opaque(menu->MainMenuPanel));
    }
}

// An arrow pressed just before the garage is left loses the routine that would wake it: the next opening wakes it.
TEST_F(CompanyGarageTest, AnArrowPressedJustBeforeLeavingIsBackAtTheNextOpening) {
    OpenCompany();
    ASSERT_TRUE(Tap(carousel->leftTruckButton));
    ASSERT_TRUE(Tap(carousel->changeLocationButton));
    // One second is longer than the arrow's half-second sleep, so a wake-up that was merely late
    // would have happened by now.
    StepSeconds(1);
    // Puts the main menu in front again, because OpenCompany starts from its company button.
    Jov::PanelActivator::ActivePanel(menu->MainMenuPanel);
    OpenCompany();
    EXPECT_TRUE(carousel->leftTruckButton->gameObject().activeSelf());
}

// The menu scene over the backend client of a signed-in player with the starter truck selected, and the
// upgrade rule edited: engine levels 1 and 2 for CM 1, level 3 for CM 15,000; the first turbo level for DM 50.
class UpgradeScreenTest : public backend_testing::PlayerClientFixture {
protected:
    UpgradeScreenTest()
        : PlayerClientFixture([](backend_testing::SeedContent& seed) {
              // The rule is stored as JSON text, so it is parsed, edited and written back through
              // the reference into the seed. Entry n of a list prices level n + 1: index 2 of the
              // engine list is the step from level 2 to level 3. The engine entries keep their
              // currency code and change only the amount, while the turbo entry is replaced whole
              // to switch it to DM.
              for (auto& [key, text] : seed.titleData) {
                  if (key != "TruckUpgradeRule") continue;
                  backend_testing::Json rule = backend_testing::Json::parse(text);
                  rule["UpgradeEngineList"][0]["jovCurrency"]["Amount"] = 1;
                  rule["UpgradeEngineList"][1]["jovCurrency"]["Amount"] = 1;
                  rule["UpgradeEngineList"][2]["jovCurrency"]["Amount"] = 15000;
                  rule["UpgradeTurboList"][0]["jovCurrency"] = {{"CurrencyCode", "DM"}, {"Amount", 50}};
                  text = rule.dump();
              }
          }) {}

    void SetUp() override {
        PlayerClientFixture::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // checked here before the manager is used.
        if (HasFatalFailure()) return;
        engine::World::KeepAcrossLoads(&manager->gameObject());
        // The client's content is mapped from the same edited seed the service holds, so the price
        // shown on a row and the price charged agree.
        std::map<std::string, std::string> table;
        for (const auto& [key, text] : service().seed().titleData)
            if (key == "TruckUpgradeRule") table[key] = text;
        ASSERT_TRUE(manager->pfContent.MapTitleData(&table));
        engine::GameObject* root = NewObject("Game");
        engine::World::KeepAcrossLoads(root);
        game = root->Add<Jov::GameManager>();
        heard2 = root->Add<GarageHeard>();
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        menu = Jov::UIManagerMenu::Instance.get();
        panel = menu->MyTrucksUpgradePanel->gameObject().Get<Jov::MyTrucksUpgradePanel>();
        feedback = menu->MyTrucksUpgradePanel->gameObject().Get<Jov::UpgradePanelAnimation>();
    }

    // Writes the same figures to the service's balances and to the client's cached counts. If only
    // one side were set, the client's affordability check and the service's charge would work from
    // different amounts.
    void SetBalances(int cash, int diamonds) {
        SetBalance("CM", cash);
        SetBalance("DM", diamonds);
        manager->pfInventory.virtualCurrency->CashCount = cash;
        manager->pfInventory.virtualCurrency->DiamondCount = diamonds;
    }
    // As the main menu's upgrade button opens it.
    void Open() {
        // Can be called again while the screen is already open; tests do so after changing data to
        // have the rows drawn anew. It waits until the panel is fully opaque, since a tap during
        // the fade could miss, and clears the events last so only the presses that follow are
        // heard.
        Jov::PanelActivator::ActivePanel(menu->MyTrucksUpgradePanel);
        menu->lastPanel = menu->firstLockedPanel = "upgrade";
        Menu::ShowMyTrucksUpgradePanel.Call();
        ASSERT_TRUE(StepUntil([&] { return Opaque(menu->MyTrucksUpgradePanel); }));
        heard2->events.clear();
    }
    // The engine at level 2, bought at CM 1 a level.
    void EngineAtLevel2() {
        // Raises the command directly instead of tapping, so it works before the screen is open.
        // Each purchase is answered before the next is sent, because the second one builds on the
        // level the first one reached. It spends cash, so balances that matter are set afterwards.
        Answered([] { Menu::MyTrucksEngineUpgrade.Call(); });
        Answered([] { Menu::MyTrucksEngineUpgrade.Call(); });
        ASSERT_EQ(Truck()->inventoryTruckData->EngineLevel, 2);
    }

    Jov::GameManager* game = nullptr;
    GarageHeard* heard2 = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::MyTrucksUpgradePanel* panel = nullptr;
    Jov::UpgradePanelAnimation* feedback = nullptr;
};

// At level 2 the row prices level 3, CM 15,000, shown shortened as "15K". Buying it from 20,000
// leaves 5,000, both at the service and in the client's count.
TEST_F(UpgradeScreenTest, ARowShowsTheNextLevelsPriceAndItsPressBuysThatLevel) {
    EngineAtLevel2();
    SetBalances(20000, 0);
    Open();
    EXPECT_EQ(panel->engineLevelValueText->text(), "2");
    EXPECT_EQ(LitSegments(panel->engineLevelBar), 2);
    EXPECT_EQ(panel->enginePriceText->text(), "15K");
    EXPECT_TRUE(panel->engineUpgradeText->gameObject().activeSelf());
    EXPECT_FALSE(panel->engineMaxText->gameObject().activeSelf());

    const float arrowAt = feedback->engineUpArrowEffect->transform().localPosition().y;
    ASSERT_TRUE(Tap(panel->engineUpButton));
    // The command is raised within the tap itself; the level, the balance and the game manager's
    // values are checked only after Settle has let the answer arrive.
    EXPECT_EQ(heard2->events, std::vector<std::string>{"engine"});
    Settle();
    EXPECT_EQ(BalanceOf("CM"), 5000);
    EXPECT_EQ(Cash(), 5000);
    EXPECT_EQ(panel->engineLevelValueText->text(), "3");
    EXPECT_EQ(LitSegments(panel->engineLevelBar), 3);
    EXPECT_EQ(game->engineLevel, 3);
    EXPECT_EQ(game->extraTorque, 1500);
    Step(30);
    EXPECT_GT(feedback->engineUpArrowEffect->transform().localPosition().y, arrowAt) << "the row's arrow rises";
}

TEST_F(UpgradeScreenTest, APriceInDiamondsIsCheckedAgainstTheDiamonds) {
    // Exactly the price of the first turbo level and no cash at all, so the purchase passes only
    // if the row looks at diamonds and accepts an amount equal to the price.
    SetBalances(0, 50);
    Open();
    ASSERT_TRUE(Tap(panel->turboUpButton));
    EXPECT_EQ(heard2->events, std::vector<std::string>{"turbo"}) << "enough diamonds, no cash";
    Settle();
    EXPECT_EQ(BalanceOf("DM"), 0);
    EXPECT_EQ(Truck()->inventoryTruckData->TurboLevel, 1);

    SetBalances(1000000, 0);
    Open();
    ASSERT_TRUE(Tap(panel->engineUpButton));
    Settle();
    heard2->events.clear();
    // The engine is at level 1 now; the next turbo level is priced in cash again.
    manager->pfContent.truckUpgradeRule->UpgradeEngineList->at(1)->jovCurrency->CurrencyCode = M::CurrencyCode::DM;
    // Index 1 of the engine list is the price of level 2, now DM 1 in the client's cached rule
    // alone. With 999,999 cash left and no diamonds the press must stop at the client: the error
    // is the only event and no engine command is raised.
    Open();
    ASSERT_TRUE(Tap(panel->engineUpButton));
    EXPECT_EQ(heard2->events, std::vector<std::string>{"upgrade error"}) << "cash, but no diamonds";
}

TEST_F(UpgradeScreenTest, TheTopLevelShowsTheMaximumAndOffersNoButton) {
    // The price list still has an entry for level 3, so it is this maximum and not the end of the
    // list that closes the row. Level 2 itself can still be bought, as the limit includes it.
    manager->pfContent.truckUpgradeRule->MaxUpgradeEngine = 2;
    EngineAtLevel2();
    Open();
    EXPECT_EQ(LitSegments(panel->engineLevelBar), 2);
    EXPECT_TRUE(panel->engineMaxText->gameObject().activeSelf());
    EXPECT_FALSE(panel->enginePriceText->gameObject().activeSelf());
    EXPECT_FALSE(panel->engineUpgradeText->gameObject().activeSelf());
    EXPECT_FALSE(panel->engineUpButton->interactable());
}

// The same button leads two ways: without a pack it raises the offer and no purchase command, with
// one it raises the purchase command and no offer.
TEST_F(UpgradeScreenTest, WithoutAProPackTheFuelTankOpensTheOfferAndWithOneItBuysTheLevel) {
    Open();
    EXPECT_TRUE(panel->proVersionOnly->activeSelf());
    ASSERT_TRUE(Tap(panel->fuelTankUpButton));
    EXPECT_EQ(heard2->events, std::vector<std::string>{"pro pack offer"});
    EXPECT_EQ(menu->lastPanel, "propack");

    // Bought on the offer, which closes it.
    manager->pfInventory.inventoryProPackList.push_back(std::make_shared<M::InventoryProPack>("pro_pack", "pack-1", ""));
    // The pack is put straight into the client's inventory and then announced, after which Open
    // draws the row again without its pro-only mark.
    Jov::Events::UIMenu::ProPackBought.Call();
    Open();
    EXPECT_FALSE(panel->proVersionOnly->activeSelf());
    ASSERT_TRUE(Tap(panel->fuelTankUpButton));
    EXPECT_EQ(heard2->events, std::vector<std::string>{"fuel tank"});
}

// The menu scene over the signed-in player's backend client, with the stance open to every player, and the
// stance page of the hub shown over a preview truck whose wheels stand at a ride height of 0.16.
class StancePageTest : public backend_testing::PlayerClientFixture {
protected:
    // With the requirement off, Confirm can be tested without first giving the player a pack.
    StancePageTest()
        : PlayerClientFixture([](backend_testing::SeedContent& seed) { seed.config.stanceRequiresProPack = false; }) {}

    void SetUp() override {
        PlayerClientFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::World::KeepAcrossLoads(&manager->gameObject());
        engine::GameObject* root = NewObject("Spawner");
        engine::World::KeepAcrossLoads(root);
        spawner = root->Add<Jov::SpawnManager>();
        heard2 = root->Add<GarageHeard>();
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        truck = platform::vehicle::VehicleTest::Truck<Jov::VehicleController>();
        // Set before the page is shown, because the page takes its starting slider position from
        // the wheels of the spawner's current truck.
        for (auto* wheel : truck->AllWheels()) wheel->wheelCollider->suspensionDistance = 0.16f;
        spawner->SetCurrentTruck(std::make_shared<Jov::TruckPool>("preview", truck, nullptr));
        Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
        auto* hub = menu->MyTrucksCustomizePanel->gameObject().Get<Jov::MyTrucksCustomizePanel>();
        page = hub->tuningStancePanel->gameObject().Get<Jov::MyTrucksCustomizeTuningStancePanel>();
        // The stance page sits inside the hub, so the hub is activated first and the page within
        // it next; the show event comes after both.
        Jov::PanelActivator::ActivePanel(menu->MyTrucksCustomizePanel);
        Jov::PanelActivator::ActivePanel(hub->tuningStancePanel);
        Menu::ShowMyTrucksCustomizeTuningStancePanel.Call();
        Step();
        heard2->events.clear();
    }
    // The label component sits on the slider's own object and holds the text that shows the
    // percentage.
    std::string Label(const engine::Ref<engine::Slider>& slider) {
        return slider->gameObject().Get<Jov::TuningStanceSliderLabel>()->sliderPercentage->text();
    }
    // Sets the service's balance and the client's cached count together, so the check before
    // sending and the charge afterwards start from the same cash.
    void SetCash(int cash) {
        SetBalance("CM", cash);
        manager->pfInventory.virtualCurrency->CashCount = cash;
    }

    Jov::SpawnManager* spawner = nullptr;
    GarageHeard* heard2 = nullptr;
    Jov::VehicleController* truck = nullptr;
    Jov::MyTrucksCustomizeTuningStancePanel* page = nullptr;
};

TEST_F(StancePageTest, TheSlidersOpenAtTheTrucksStanceAndMoveAllFourWheels) {
    // A ride height of 0.16 is the middle of the slider and 0.28 its top, so half the slider's
    // travel is worth 0.12. For camber, 0.2 of the slider gives 3, and the next test's 0.1 gives
    // 1.5, which is 15 times the slider value.
    EXPECT_FLOAT_EQ(page->heightSlider->value(), 0.5f);
    EXPECT_EQ(Label(page->heightSlider), "% 50");
    page->camberSlider->setValue(0.2f);
    EXPECT_EQ(Label(page->camberSlider), "% 20");
    for (auto* wheel : truck->AllWheels()) EXPECT_FLOAT_EQ(wheel->camber, 3);
    page->heightSlider->setValue(1);
    for (auto* wheel : truck->AllWheels()) EXPECT_FLOAT_EQ(wheel->wheelCollider->suspensionDistance, 0.28f);
}

TEST_F(StancePageTest, ConfirmSendsTheStanceInTheInvariantFormAndIsChargedItsCash) {
    SetCash(2000);
    // A display culture with a comma between the whole and the fraction.
    engine::App::Test::SetCulture(".", ",", "\xE2\x82\xAC");
    page->camberSlider->setValue(0.1f);
    ASSERT_TRUE(Tap(page->confirmButton));
    // Only the camber slider was moved; the height is sent as well, as the 0.16 the truck already
    // stands at.
    EXPECT_EQ(heard2->events, std::vector<std::string>{"stance 0.16 1.5"});
    Settle();
    EXPECT_EQ(BalanceOf("CM"), 0);
    // An unset value turns into an empty string here, so a stance that was not stored fails the
    // comparison instead of breaking the test.
    EXPECT_EQ(Truck()->inventoryTruckData->TuningStanceHeight.value_or(""), "0.16");
    EXPECT_EQ(Truck()->inventoryTruckData->TuningStanceCamber.value_or(""), "1.5");
}

TEST_F(StancePageTest, ConfirmWithoutMovingSendsTheHeightTheTruckStandsAtAndBelow2000CashNothing) {
    // One short of the price of 2,000, which the second half of the test then meets exactly.
    SetCash(1999);
    // The count is compared with its value before the tap rather than with zero, since set-up may
    // already have made calls. No event and no new call together show that the press ended in the
    // client.
    const int before = platform::backend::PlayFabSdk::Current().CallCount("ExecuteFunction");
    ASSERT_TRUE(Tap(page->confirmButton));
    Step();
    EXPECT_TRUE(heard2->events.empty());
    EXPECT_EQ(platform::backend::PlayFabSdk::Current().CallCount("ExecuteFunction"), before);

    SetCash(2000);
    ASSERT_TRUE(Tap(page->confirmButton));
    // An untouched camber is sent as a plain "0", without decimals.
    EXPECT_EQ(heard2->events, std::vector<std::string>{"stance 0.16 0"});
}

}  // namespace garage_trucks_test
