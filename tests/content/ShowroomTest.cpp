/*
 * Drives the menu's showroom through events and finger taps, then checks its widgets, the loading
 * cover and a log of the events raised. The fixture sets up the managers and a five-truck
 * catalogue on roots kept across scene loads, and Open() loads the menu scene, finds the panel and
 * opens the showroom. Heard turns the events it links to into strings in the order they come, so a
 * case clears that log just before the act it judges. Balances and owned trucks are edited
 * straight in the backend's cached inventory, and the next show, refresh or buy event is expected
 * to pick them up.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/play/ShowroomReadout.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/MenuShowroom.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "core/managers/PrefManager.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/BuyTruckForMePopUp.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/content/DailyLoginPrize.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "presentation/CameraManager.h"
#include "presentation/QualityManager.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "truck/VehicleController.h"
#include "ui/framework/JovUIButton.h"
#include "ui/garage/Showroom.h"
#include "ui/garage/ShowroomPanel.h"
#include "ui/garage/ShowroomTruckBuyButton.h"
#include "ui/garage/ShowroomTruckSelectionButton.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace showroom_test {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Jov::Events::UIMenu;
using testing_support::Tap;

// What the showroom tells the rest of the game, in order.
class Heard : public engine::Component {
public:
    // One string per event, oldest first. Comparing the whole vector therefore checks the order
    // and also that nothing else among the linked events was raised.
    std::vector<std::string> calls;
    void OnEnabled() override {
        _hooks.AddLinked(this, Menu::ShowShowroomTruck, [this](const std::string& id) { calls.push_back("show " + id); });
        _hooks.AddLinked(this, Menu::ShowTruckSpecPanel, [this](const std::string& id) { calls.push_back("spec " + id); });
        // The id here is the catalogue entry's purchase id, not the truck's own, and the amount is
        // written without separators: truck_cash at 1000 gives "purchase buy_truck_cash 1000".
        _hooks.AddLinked(this, Menu::ShowroomTruckPurchase, [this](const std::string& id, M::JovCurrency& price) {
            calls.push_back("purchase " + id + " " + std::to_string(price.Amount));
        });
        _hooks.AddLinked(this, Menu::OnShowroomClosePopups, [this] { calls.push_back("close pop-ups"); });
        _hooks.AddLinked(this, Menu::CloseShowroom, [this] { calls.push_back("close showroom"); });
        _hooks.AddLinked(this, Menu::ShowErrorShowroomBuyYourselfCash, [this] { calls.push_back("error cash"); });
        _hooks.AddLinked(this, Menu::ShowErrorShowroomBuyYourselfDiamond, [this] { calls.push_back("error diamond"); });
        _hooks.AddLinked(this, Menu::ShowErrorShowroomBuyYourselfTruckCoin, [this] { calls.push_back("error truck coin"); });
    }
    // Pairs with OnEnabled. The handlers capture this, so they must be gone before the component
    // is.
    void OnDisabled() override { _hooks.RemoveAll(); }

private:
    Jov::EventHooks _hooks;
};

// The purchase id gets a "buy_" prefix so that it differs from the truck id, and a case can tell
// which of the two an event carried. A null price is stored as it is and makes the truck one that
// is not for sale.
std::shared_ptr<M::EconomyItem<M::EconomyTruck>> Truck(const std::string& id, std::shared_ptr<M::JovCurrency> price) {
    auto entry = std::make_shared<M::EconomyItem<M::EconomyTruck>>();
    entry->PurchaseItemId = "buy_" + id;
    entry->AddEconomyItem(std::make_shared<M::EconomyTruck>(id));
    entry->SalePrice = std::move(price);
    return entry;
}

// Each call makes its own object, so no two catalogue entries share a price.
std::shared_ptr<M::JovCurrency> Price(M::CurrencyCode code, std::uint32_t amount) {
    auto price = std::make_shared<M::JovCurrency>();
    price->CurrencyCode = code;
    price->Amount = amount;
    return price;
}

// The menu scene as built, over a catalogue of a cash truck, a truck-coin truck, a truck with no price, the
// tutorial's truck and a store truck; the player owns none of them and has no selected truck.
class ShowroomTest : public testing_support::EngineTest {
protected:
    ShowroomTest() {
        engine::GameObject* root = NewObject("Root");
        // Open() loads a scene later on. Without this the managers, the log and the cover, which
        // all hang from this root, would not outlive that load.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        root->Add<Jov::SpawnManager>();
        heard = root->Add<Heard>();
        cameras = root->Add<Jov::CameraManager>();
        // The cover starts inactive and fully transparent, so a case that finds it up knows that
        // something put it up during the case.
        engine::GameObject* cover = engine::GameObject::Create("LoadingCover", root);
        cover->Add<engine::PanelGroup>()->setOpacity(0);
        cover->SetActive(false);
        cameras->loadingPanel = cover;
        // Only its showroom steps are used: the start-up routine of an active root would run.
        engine::GameObject* gameRoot = NewObject("GameManager");
        engine::World::KeepAcrossLoads(gameRoot);
        gameRoot->SetActive(false);
        game = gameRoot->Add<Jov::GameManager>();
        // Set by hand because the manager sits on an inactive object, where its own start-up does
        // not run.
        Jov::GameManager::Instance = game;
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        // Done keeps the opening out of the tutorial's path; the tutorial case overwrites it
        // before opening.
        backend->pfProfile.profileGeneral->ProfileState = M::ProfileState::Done;
        // The first number is the cash and the last the truck coins. Each is one short of a
        // catalogue price, 999 against 1000 and 499 against 500, so one unit more turns a refusal
        // into a purchase.
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>(999, 0, 499);
        auto& catalogue = backend->pfEconomy.truckList;
        // The order of the entries matters: the first is the truck shown when none is selected,
        // and the menu card's right arrow walks on from it to the coin truck, the unpriced one and
        // the tutorial's.
        catalogue.push_back(Truck("truck_cash", Price(M::CurrencyCode::CM, 1000)));
        catalogue.push_back(Truck("truck_coin", Price(M::CurrencyCode::TC, 500)));
        catalogue.push_back(Truck("truck_unpriced", nullptr));
        catalogue.push_back(Truck(Jov::ShowroomPanel::kTutorialTruckId, Price(M::CurrencyCode::CM, 25000)));
        // 1999 is above both balances, so a purchase that goes through shows that no balance was
        // asked.
        catalogue.push_back(Truck("truck_store", Price(M::CurrencyCode::RM, 1999)));
    }

    // Leaves the panel in the showroom member and returns nothing, since gtest's fatal assertions
    // need a void function. Anything the opening should react to, such as the profile state or the
    // daily login content, has to be set before this call.
    void Open() {
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        showroom = engine::World::FindFirst<Jov::ShowroomPanel>();
        ASSERT_NE(showroom, nullptr);
        // Drops whatever was raised while the scene loaded, so the log begins with the opening
        // itself.
        heard->calls.clear();
        // The panel's event comes first and the stage second, then half a second for both to
        // settle.
        Menu::ShowShowroomPanel.Call();
        game->OpenShowroom();
        StepSeconds(0.5);
    }

    // Gives the first thumbnail in list order whose active background is enabled, or null when
    // none is. Empty list entries and thumbnails without that background are skipped.
    Jov::ShowroomTruckSelectionButton* Highlighted() const {
        for (const auto& thumbnail : showroom->showroomTruckSelectionButtonList)
            if (thumbnail && thumbnail->backgroundActive && thumbnail->backgroundActive->enabled()) return thumbnail.get();
        return nullptr;
    }
    // Matches a whole entry at any position, for cases where the order and the other events do not
    // matter.
    bool WasHeard(const std::string& call) const {
        return std::find(heard->calls.begin(), heard->calls.end(), call) != heard->calls.end();
    }
    // Asks for the state in the hierarchy, so a button that is itself on but sits under a hidden
    // parent counts as not shown.
    bool BuyButtonShown() const { return showroom->truckBuyButton->gameObject().activeInHierarchy(); }
    engine::PanelGroup* Cover() const { return cameras->loadingPanel->Get<engine::PanelGroup>(); }

    Jov::PlayFabManager* backend = nullptr;
    Jov::CameraManager* cameras = nullptr;
    Jov::GameManager* game = nullptr;
    Heard* heard = nullptr;
    // Null until Open() has found the panel in the loaded scene.
    Jov::ShowroomPanel* showroom = nullptr;
};

TEST_F(ShowroomTest, APlayerWithNoSelectedTruckSeesTheFirstCatalogueTruckHighlighted) {
    Open();
    // Open() cleared the log before it raised the panel's event, so both entries come from the
    // opening and from no tap.
    EXPECT_TRUE(WasHeard("show truck_cash"));
    EXPECT_TRUE(WasHeard("spec truck_cash"));
    EXPECT_EQ(showroom->lastShowedTruckId, "truck_cash");
    ASSERT_NE(Highlighted(), nullptr);
    EXPECT_EQ(Highlighted()->ItemId, "truck_cash");
    EXPECT_EQ(showroom->showroomTruckSelectionButtonList.size(), 5u) << "one thumbnail per catalogue truck";
    EXPECT_EQ(Jov::UIManagerMenu::Instance->lastPanel, "showroom");
    EXPECT_TRUE(Jov::CameraManager::showroom);
}

TEST_F(ShowroomTest, ThePlayerAtTheTutorialsTruckBuyStageSeesTheTutorialTruck) {
    // Both states are set before Open(), because the truck to show is picked while the showroom
    // opens.
    backend->pfProfile.profileGeneral->ProfileState = M::ProfileState::Tutorial;
    backend->pfProfile.profileGeneral->TutorialState = M::TutorialState::TruckBuy;
    Open();
    EXPECT_TRUE(WasHeard(std::string("show ") + Jov::ShowroomPanel::kTutorialTruckId));
    EXPECT_FALSE(WasHeard("show truck_cash"));
    ASSERT_NE(Highlighted(), nullptr);
    EXPECT_EQ(Highlighted()->ItemId, Jov::ShowroomPanel::kTutorialTruckId);
}

TEST_F(ShowroomTest, TheBuyButtonChecksTheBalanceOfThePricesCurrencyBeforeRaisingThePurchase) {
    Open();
    heard->calls.clear();
    // The comparison below is with the whole log, so a refusal must raise its error and nothing
    // more: no purchase and no closing of the pop-ups.
    ASSERT_TRUE(Tap(showroom->truckBuyButton->button));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"error cash"})) << "999 cash against a price of 1000";

    // A balance equal to the price is enough: 1000 against 1000 goes through.
    backend->pfInventory.virtualCurrency->CashCount = 1000;
    heard->calls.clear();
    ASSERT_TRUE(Tap(showroom->truckBuyButton->button));
    // The purchase is raised before the pop-ups are told to close.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"purchase buy_truck_cash 1000", "close pop-ups"}));

    // A truck-coin price above the truck-coin balance; a store price is never compared with a balance.
    for (const auto& [id, expected] : {std::pair<std::string, std::string>{"truck_coin", "error truck coin"},
                                       {"truck_store", "purchase buy_truck_store 1999"}}) {
        SCOPED_TRACE(id);
        Menu::ShowShowroomTruck.Call(id);
        // Cleared after the truck is changed, since that change puts its own "show" entry in the
        // log.
        heard->calls.clear();
        ASSERT_TRUE(Tap(showroom->truckBuyButton->button));
        // Calling front() on an empty vector is undefined, so an empty log must stop the case
        // here.
        ASSERT_FALSE(heard->calls.empty());
        // Just the first entry is compared because the two outcomes differ in length: a purchase
        // is followed by "close pop-ups", an error is not.
        EXPECT_EQ(heard->calls.front(), expected);
    }
}

TEST_F(ShowroomTest, ThePurchaseAnsweredShowsTheTruckOwnedAndTheRunnerPrintsEachState) {
    // Made before Open() so that it is already listening when the first truck is shown.
    content::play::ShowroomReadout readout;
    Open();
    // Taking the lines also empties the readout, so each later check sees what was printed since
    // the one before. The price of 1000 is printed with a separator, as 1,000.
    EXPECT_EQ(readout.TakeLines(), (std::vector<std::string>{"Showroom truck: truck_cash, 1,000"}));
    Menu::ShowShowroomTruck.Call("truck_unpriced");
    EXPECT_EQ(readout.TakeLines(), (std::vector<std::string>{"Showroom truck: truck_unpriced, not for sale"}));
    Menu::ShowShowroomTruck.Call("truck_cash");
    // Throws away the line for going back to truck_cash; the next check is then about the refresh
    // alone.
    readout.TakeLines();
    // The backend's answer to a purchase: the truck in the cached inventory, then the showroom's refresh.
    backend->pfInventory.truckList.push_back(
        std::make_shared<M::InventoryTruck>("truck_cash", "own-1", "truck_cash", M::Map<M::Text>{}));
    // The truck has to be in the cached inventory before this is raised, because the refresh reads
    // ownership from there.
    Jov::Events::PlayFab::OnShowroomInventoryChanged.Call();
    EXPECT_FALSE(BuyButtonShown());
    EXPECT_TRUE(showroom->ownedImage->gameObject().activeSelf());
    EXPECT_EQ(readout.TakeLines(), (std::vector<std::string>{"Showroom truck: truck_cash, owned"}));
    ASSERT_TRUE(Tap(showroom->backButton));
    // Longer than the half second the back button waits before it closes the showroom.
    StepSeconds(0.6);
    EXPECT_TRUE(readout.TakeLines().empty()) << "nothing once the showroom is left";
}

TEST_F(ShowroomTest, AnOwnedTruckTheDailyLoginPrizeAndAnUnpricedTruckOfferNoBuyButton) {
    auto prize = std::make_shared<M::DailyLoginPrize>();
    // The prize is a truck that has a price, so a missing buy button can be put down to the prize
    // and not to the lack of a price.
    prize->ItemId = "truck_coin";
    auto lastDay = std::make_shared<M::DailyLoginData>();
    lastDay->prizeList = std::vector<std::shared_ptr<M::DailyLoginPrize>>{prize};
    auto campaign = std::make_shared<M::DailyLogin>();
    campaign->dailyLoginId = "week";
    // Two days, the first without prizes and the second with the truck, so that looking at the
    // first day alone would miss it.
    campaign->dailyLoginDataList = std::vector<std::shared_ptr<M::DailyLoginData>>{std::make_shared<M::DailyLoginData>(), lastDay};
    backend->pfContent.contentDailyLogin = std::make_shared<M::ContentDailyLogin>();
    // Must equal the campaign's dailyLoginId; the two ids are what ties the active campaign to the
    // list.
    backend->pfContent.contentDailyLogin->activeDailyLoginId = "week";
    backend->pfContent.contentDailyLogin->dailyLoginList = std::vector<std::shared_ptr<M::DailyLogin>>{campaign};
    Open();
    // The starting point is truck_cash, which is priced, not owned and no prize, so its button
    // shows and the daily login field does not.
    EXPECT_TRUE(BuyButtonShown());
    EXPECT_FALSE(showroom->dailyLoginField->gameObject().activeSelf());

    Menu::ShowShowroomTruck.Call("truck_coin");
    EXPECT_FALSE(BuyButtonShown()) << "the last day's prize is won by logging in";
    EXPECT_TRUE(showroom->dailyLoginField->gameObject().activeSelf());
    EXPECT_FALSE(showroom->selectionField->gameObject().activeSelf());

    Menu::ShowShowroomTruck.Call("truck_unpriced");
    EXPECT_FALSE(BuyButtonShown());
    // Raises the click directly instead of through Tap, so the handler runs whether or not a
    // finger could reach the button at this moment.
    showroom->yourselfButton->onClick.Invoke();
    EXPECT_FALSE(BuyButtonShown()) << "choosing the yourself side does not bring back a button with nothing to pay";

    backend->pfInventory.truckList.push_back(
        std::make_shared<M::InventoryTruck>("truck_cash", "own-1", "truck_cash", M::Map<M::Text>{}));
    // No inventory event is raised here: showing the truck again is enough for its new ownership
    // to be noticed.
    Menu::ShowShowroomTruck.Call("truck_cash");
    EXPECT_FALSE(BuyButtonShown());
    EXPECT_TRUE(showroom->ownedImage->gameObject().activeSelf());
    // An owned truck leaves nothing to choose between the two sides, so the toggle is locked as
    // well.
    EXPECT_FALSE(showroom->toggleButton->interactable());
}

TEST_F(ShowroomTest, TheDriverSideHidesTheBuyButtonAndTheYourselfSideShowsItAgain) {
    Open();
    // The moves go driver, toggle to yourself, toggle to driver, yourself. Each step starts from
    // the opposite state, so a button that did nothing would fail its check.
    ASSERT_TRUE(Tap(showroom->driverButton));
    EXPECT_FALSE(BuyButtonShown());
    EXPECT_TRUE(showroom->toggleDriverImage->enabled());
    ASSERT_TRUE(Tap(showroom->toggleButton));
    EXPECT_TRUE(BuyButtonShown()) << "the toggle flips back to the yourself side";
    ASSERT_TRUE(Tap(showroom->toggleButton));
    EXPECT_FALSE(BuyButtonShown());
    ASSERT_TRUE(Tap(showroom->yourselfButton));
    EXPECT_TRUE(BuyButtonShown());
}

TEST_F(ShowroomTest, BackFadesTheCoverInAndClosesTheShowroomHalfASecondLater) {
    Open();
    // Long enough for the cover of the opening to be gone. Without the wait, a cover seen after
    // the tap might be left over from the opening.
    StepSeconds(3);
    ASSERT_FALSE(cameras->loadingPanel->activeSelf()) << "the stage lifted the cover it opened under";
    heard->calls.clear();
    ASSERT_TRUE(Tap(showroom->backButton));
    // A single step: the fade has begun, so the opacity is above 0, but the close event must not
    // have been raised yet.
    Step();
    EXPECT_TRUE(cameras->loadingPanel->activeSelf());
    EXPECT_GT(Cover()->opacity(), 0.f);
    EXPECT_TRUE(heard->calls.empty());
    // Together with the step above this passes the half second, and the log must then hold exactly
    // one entry.
    StepSeconds(0.55);
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"close showroom"}));
    EXPECT_FLOAT_EQ(Cover()->opacity(), 1.f);
    EXPECT_FALSE(game->showroomObject) << "the stage is gone";
    EXPECT_TRUE(showroom->lastShowedTruckId.empty()) << "the next opening starts afresh";
}

TEST_F(ShowroomTest, TheCabViewHidesTheBarAndItsBackGoesStraightToTheMainMenuUnderTheCover) {
    Open();
    StepSeconds(3);
    // Heard does not record this event, so the case links its own handler. It is tied to heard,
    // whose object outlives the menu scene.
    bool mainMenuAsked = false;
    Jov::EventHooks hooks;
    hooks.AddLinked(heard, Menu::ShowMainMenuPanel, [&mainMenuAsked] { mainMenuAsked = true; });
    ASSERT_TRUE(Tap(showroom->showTruckInteriorButton));
    EXPECT_FALSE(showroom->bottomPanel->activeSelf());
    EXPECT_TRUE(showroom->showTruckExteriorButton->gameObject().activeSelf());
    EXPECT_FALSE(showroom->showTruckInteriorButton->gameObject().activeSelf());
    EXPECT_TRUE(showroom->insideJoystick->interactable()) << "usable at once, while its hint fades in";
    StepSeconds(0.5);
    ASSERT_TRUE(Tap(showroom->backButton));
    // Checked with no step after the tap: the cab view's way out takes effect within the tap
    // itself, unlike the half-second wait of the showroom's.
    EXPECT_TRUE(mainMenuAsked);
    EXPECT_TRUE(cameras->loadingPanel->activeSelf());
    EXPECT_FLOAT_EQ(Cover()->opacity(), 1.f) << "up at once, for the menu truck's arrival to lift";
    EXPECT_TRUE(showroom->bottomPanel->activeSelf());
    EXPECT_FALSE(showroom->insideJoystick->interactable());
    EXPECT_TRUE(showroom->lastShowedTruckId.empty());
    EXPECT_FALSE(WasHeard("close showroom")) << "the cab view's back leaves without the world cell's reload";
    // The handler refers to the local mainMenuAsked, so it must be unlinked before that variable
    // goes out of scope.
    hooks.RemoveAll();
}

TEST_F(ShowroomTest, TheCoverLiftsEvenWhenTheStageIsDestroyedBeforeItsWaitEnds) {
    // The cover is fully up before the opening, so something has to lift it for the case to pass.
    cameras->loadingPanel->SetActive(true);
    Cover()->setOpacity(1);
    Open();
    StepSeconds(0.5);
    // About one second after the opening: half of it stepped inside Open() and half here. The
    // stage goes while its wait is still running.
    game->CloseShowroom();
    StepSeconds(2.5);
    EXPECT_FALSE(cameras->loadingPanel->activeSelf());
    EXPECT_FLOAT_EQ(Cover()->opacity(), 0.f);
}

TEST_F(ShowroomTest, TheStageHidesItsFloorOnLowQualityAndLetsTheShowroomTruckGo) {
    engine::App::Test::SetMemoryMB(8192);
    // This case does not call Open() and so loads no menu scene; the stage's template is
    // registered by hand before OpenShowroom needs it.
    content::RegisterShowroomTemplate();
    for (const auto& [quality, floorShown] :
         {std::pair{M::QualityType::Low, false}, {M::QualityType::Normal, true}, {M::QualityType::Ultra, true}}) {
        SCOPED_TRACE(M::ModelEnum::Name(quality));
        // Written before the managers are added, so that they find this round's quality when they
        // start.
        engine::Prefs::SetString("QualityType", std::string(M::ModelEnum::Name(quality)));
        engine::GameObject* device = NewObject("Device");
        device->Add<Jov::PrefManager>();
        device->Add<Jov::QualityManager>();
        Step();
        game->OpenShowroom();
        Step(2);
        const auto* stage = game->showroomObject->Get<Jov::Showroom>();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->PlanarFloor->activeSelf(), floorShown);
        // Destroyed at once, not at the next step, so the next round's managers do not start
        // beside these.
        engine::World::DestroyNow(device);
    }
    engine::GameObject* truck = NewObject("Truck");
    auto* body = truck->Add<engine::Rigidbody>();
    // The truck starts kinematic and with two frozen axes, so that both kinds of hold can be seen
    // to be released.
    body->kinematic = true;
    body->constraints = engine::kFreezePositionX | engine::kFreezeRotationX;
    Jov::TruckPool pool("truck_cash", truck->Add<Jov::VehicleController>(), nullptr);
    // The stage opened in the last round is still there and is the one to answer this.
    Jov::Events::Spawn::ShowroomTruckSpawned.Call(pool);
    EXPECT_FALSE(body->kinematic);
    EXPECT_EQ(body->constraints, engine::kFreezeNone);
}

TEST_F(ShowroomTest, TheBuyForYourselfPopUpConfirmsWithTheBalanceCheckAndHidesForAnUnknownTruck) {
    Open();
    auto* popUp = engine::World::FindFirst<Jov::BuyTruckForMePopUp>();
    ASSERT_NE(popUp, nullptr);
    Menu::ShowBuyTruckForMePopUpPanel.Call("truck_coin");
    // Gives the pop-up time to open before a finger is put on its button.
    StepSeconds(0.5);
    heard->calls.clear();
    ASSERT_TRUE(Tap(popUp->confirmButton));
    // 499 coins against 500: the error alone, without "close pop-ups", which fits the pop-up
    // staying open.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"error truck coin"}));
    EXPECT_GT(popUp->canvasGroup->opacity(), 0.f) << "the pop-up stays open";

    backend->pfInventory.virtualCurrency->TruckCoinCount = 500;
    heard->calls.clear();
    ASSERT_TRUE(Tap(popUp->confirmButton));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"purchase buy_truck_coin 500", "close pop-ups"}));

    heard->calls.clear();
    // The pop-up is still active from the coin truck, so this checks that an id outside the
    // catalogue hides it and raises none of the logged events.
    Menu::ShowBuyTruckForMePopUpPanel.Call("truck_nowhere");
    EXPECT_FALSE(popUp->gameObject().activeSelf());
    EXPECT_TRUE(heard->calls.empty());
}

TEST_F(ShowroomTest, BrowsingTheMenuCardBindsItsBuyButtonAndAnOwnedTruckShowsNone) {
    // Owned before the scene loads, so the menu card is built with the truck already in the
    // inventory.
    backend->pfInventory.truckList.push_back(
        std::make_shared<M::InventoryTruck>("truck_coin", "own-2", "truck_coin", M::Map<M::Text>{}));
    LoadScene(content::kMenuScene, content::BuildMenuScene);
    Step();
    Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->showroomTruckBuyButton);
    // One press moves from the first catalogue truck to the second, the owned one.
    menu->rightArrow->onClick.Invoke();
    EXPECT_EQ(menu->showroomTruckBuyButton->ItemId, "truck_coin");
    EXPECT_FALSE(menu->showroomTruckBuyButton->gameObject().activeInHierarchy()) << "owned: the lock overlay is off";
    // Called by hand between presses, since no time is stepped here for the card to ready its
    // arrows by itself.
    menu->SetActiveArrows();
    menu->rightArrow->onClick.Invoke();
    EXPECT_EQ(menu->showroomTruckBuyButton->ItemId, "truck_unpriced");
    // This asks for the button's own state, where the owned truck above was hidden through its
    // parent. An unpriced truck switches off the button itself.
    EXPECT_FALSE(menu->showroomTruckBuyButton->gameObject().activeSelf()) << "nothing to pay, nothing to press";
    menu->SetActiveArrows();
    menu->rightArrow->onClick.Invoke();
    StepSeconds(0.6);
    ASSERT_TRUE(menu->showroomTruckBuyButton->gameObject().activeInHierarchy());
    heard->calls.clear();
    // Exactly the tutorial truck's price, the fourth entry in the catalogue; the 999 of the
    // fixture would be refused.
    backend->pfInventory.virtualCurrency->CashCount = 25000;
    ASSERT_TRUE(Tap(menu->showroomTruckBuyButton->button));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{std::string("purchase buy_") + Jov::ShowroomPanel::kTutorialTruckId + " 25000",
                                                      "close pop-ups"}));
}

}  // namespace showroom_test
