/*
 * Starts the game scene's UI manager over a spawned truck and checks what it shows and raises:
 * screen switches, the review request, the interstitial countdown, pausing, the welcome sign, the
 * ferry crossing and the readouts. Input comes as world events raised directly or through the
 * manager's public fields and methods. Results are read from the panels, from the truck's
 * components and from the list `told`, into which the fixture's hooks write events as text.
 * Starting a scene adds lines to that list, so tests interested in later events clear it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/GameSceneScreens.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/math/Vector2Int.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/MediationManager.h"
#include "liveops/ReviewManager.h"
#include "platform/review/ReviewService.h"
#include "models/inventory/InventoryProPack.h"
#include "models/inventory/InventoryTruck.h"
#include "models/settings/DisplaySettings.h"
#include "engine/ui/Canvas.h"
#include "models/profile/ProfileGeneral.h"
#include "truck/CarInputListener.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CustomizeFixture.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::PanelGroup;
using Ui = Jov::UIManagerGamePlay;

// Opacity alone is not enough: the welcome sign, opaque but taking no input, does not count as
// shown. An empty reference counts as not shown either.
bool Shown(const engine::Ref<PanelGroup>& group) {
    return group && group->opacity() >= 1 && group->interactable() && group->blocksInput();
}

// The game scene's UI root on its canvas with the scene's screens, the player's owned and selected truck
// (spawned by the start), ad mediation, and what the manager raises, in order.
class UIManagerGamePlayTest : public world_testing::CustomizeFixture {
protected:
    // The hooks are in place before a test starts the scene, so `told` also catches what the first
    // frames raise, such as the line for grid cell 0,0. With the events as text in one list, a
    // single comparison checks which came, with which arguments and in which order.
    UIManagerGamePlayTest() {
        RegisterTruck(kTruck, {.configure = [](Jov::VehicleController& car) {
            car.gameObject().Add<Jov::CarInputListener>()->setEnabled(false);
        }});
        OwnTruck("truck_a_1");
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "truck_a_1";
        mediation = NewObject("Mediation")->Add<Jov::MediationManager>();
        // Asked before; the first test of the start asks on a fresh installation.
        engine::Prefs::SetInt(Ui::kRateUsKey, 1);
        namespace UI = Jov::Events::UIGamePlay;
        hooks.AddLinked(spawner, Jov::Events::JovScene::SceneGridLoadCompleted,
                        [this](engine::Vector2Int cell) { told.push_back("grid " + std::to_string(cell.x) + "," + std::to_string(cell.y)); });
        hooks.AddLinked(spawner, UI::ShowAppReview, [this] { told.push_back("review"); });
        hooks.AddLinked(spawner, UI::ChangeWelcomeText, [this](M::CityType city, M::VillageType village) {
            told.push_back("welcome " + std::string(M::ModelEnum::Name(city)) + "/" + std::string(M::ModelEnum::Name(village)));
        });
        hooks.AddLinked(spawner, Jov::Events::GamePlay::RoroShipEnter,
                        [this](M::CityType city) { told.push_back("ferry " + std::string(M::ModelEnum::Name(city))); });
        Step();
    }
    ~UIManagerGamePlayTest() override {
        // Members are destroyed in reverse order, `told` before `hooks`, so the handlers that
        // write into the list are removed here, while it still exists.
        hooks.RemoveAll();
        engine::Time::setTimeScale(1);
    }

    // The references are set before the step in which the manager starts. The driving panel begins
    // at opacity 0, so finding it shown proves that the manager raised it. May be called again
    // once the previous manager is destroyed; `ui` and `leaveEvent` then point to the new objects.
    void StartGameScene() {
        GameObject* canvas = NewObject("GamePlayCanvas");
        GameObject* point = NewObject("CarSpawnPoint");
        ui = canvas->Add<Ui>();
        ui->carSpawnPoint = &point->transform();
        GameObject* hud = GameObject::Create("GamePlayPanel", canvas);
        hud->Add<PanelGroup>()->setOpacity(0);
        content::BuildGamePlayScreens(*ui, canvas, hud);
        leaveEvent = NewObject("LeaveEventButton");
        leaveEvent->SetActive(false);
        ui->leaveEventButton = leaveEvent;
        Step();
    }

    // Null while the pool has no spawned controller; the pool itself has to exist already.
    engine::Rigidbody* TruckBody() const {
        return spawner->currentTruckPool->RCC ? spawner->currentTruckPool->RCC->Get<engine::Rigidbody>() : nullptr;
    }

    // The countdown's numbers as they appear, sampled every frame for `seconds` of game time.
    std::vector<std::string> CountdownFor(double seconds) {
        std::vector<std::string> seen;
        // Counts 60 steps to a second, so 6 s are 360 samples. Repeats are folded and a hidden
        // timer reads as "-", so a whole run gives "-", 3, 2, 1, 0, "-".
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            Step();
            const std::string now = ui->gameplayAdTimerParent->activeSelf() ? ui->gameplayAdTimerText->text() : "-";
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return seen;
    }

    Ui* ui = nullptr;
    Jov::MediationManager* mediation = nullptr;
    GameObject* leaveEvent = nullptr;
    Jov::EventHooks hooks;
    std::vector<std::string> told;
};

TEST_F(UIManagerGamePlayTest, TheStartShowsOnlyTheDrivingScreenSpawnsTheTruckGivesTheHandshakeAndAsksForAReviewOnce) {
    // Undoes the fixture's setting, so the start sees an installation that has not been asked yet.
    engine::Prefs::Remove(Ui::kRateUsKey);
    StartGameScene();
    EXPECT_TRUE(Shown(ui->GamePlayPanel));
    for (const auto* group : {&ui->CharacterMovePanel, &ui->FuelLoadPanel, &ui->MarketPanel, &ui->PausePanel,
                              &ui->MapPanelCanvas, &ui->RestPanel, &ui->RoroPanel, &ui->WelcomeCityPanel})
        EXPECT_EQ((*group)->opacity(), 0) << (*group)->gameObject().name();
    // The review is not in the list yet; it follows about two seconds after the start.
    EXPECT_EQ(told, std::vector<std::string>{"grid 0,0"});
    EXPECT_TRUE(spawner->currentTruckPool->RCC) << "the selected truck stands in the scene";
    EXPECT_EQ(Ui::currentUnitName, "KMH");
    EXPECT_EQ(ui->speedUnitText->text(), "KMH");

    // With no screen switched in yet, the first switch fades its screen in at once.
    ui->activeCanvasGroup = nullptr;
    ui->ShowPanelWithFade(ui->MarketPanel);
    Step();
    EXPECT_GT(ui->MarketPanel->opacity(), 0);
    StepSeconds(0.2);
    EXPECT_TRUE(Shown(ui->MarketPanel));
    EXPECT_EQ(ui->activeCanvasGroup.get(), ui->MarketPanel.get());

    StepSeconds(2);
    EXPECT_EQ(told, (std::vector<std::string>{"grid 0,0", "review"}));
    EXPECT_EQ(engine::Prefs::GetInt(Ui::kRateUsKey), 1);
    // The next game scene of the same installation does not ask again.
    engine::World::Destroy(&ui->gameObject());
    Step();
    StartGameScene();
    StepSeconds(3);
    // Counts the review lines alone, so other lines added by the second start do not matter.
    EXPECT_EQ(std::count(told.begin(), told.end(), "review"), 1);
}

// The automatic request reaches the store: one review flow on the first drive of an installation, none later.
TEST_F(UIManagerGamePlayTest, TheFirstGameSceneOfAnInstallationStartsOneStoreReview) {
    auto& store = runtime().System<platform::review::ReviewService>();
    // Set up before the scene starts, so it is ready when the manager raises its single request.
    NewObject("ReviewManager")->Add<Jov::ReviewManager>()->Init();
    engine::Prefs::Remove(Ui::kRateUsKey);
    StartGameScene();
    // The checks at 1.9 s and 2.2 s lie on both sides of the delay before the request.
    StepSeconds(1.9);
    EXPECT_EQ(store.PromptsShown(), 0);
    StepSeconds(0.3);
    EXPECT_EQ(store.PromptsShown(), 1);
    EXPECT_EQ(engine::Prefs::GetInt(Ui::kRateUsKey), 1);
    engine::World::Destroy(&ui->gameObject());
    Step();
    StartGameScene();
    StepSeconds(3);
    EXPECT_EQ(store.PromptsShown(), 1);
}

TEST_F(UIManagerGamePlayTest, TheClockRoundsToTheNearestMinuteWithHalvesToEvenAndCarriesIntoTheNextHour) {
    struct Case {
        float hour;
        const char* text;
    };
    // 7.999 h is 59.94 minutes past seven, which rounds to 60 and carries to 08:00; 23.999 h wraps
    // to 00:00, not 24:00. The two ties belong together: 7.5 goes up to 8 and 22.5 down to 22,
    // which neither rounding halves up nor dropping the fraction gives for both. Eighths are exact
    // in binary, so they are true ties.
    for (const Case& c : {Case{7.999f, "08:00"}, Case{7.5f, "07:30"}, Case{23.999f, "00:00"}, Case{0, "00:00"},
                          Case{7.125f, "07:08"} /* 7.5 min */, Case{7.375f, "07:22"} /* 22.5 min */,
                          Case{13.25f, "13:15"}})
        EXPECT_EQ(Ui::ClockText(c.hour), c.text) << c.hour;
}

TEST_F(UIManagerGamePlayTest, PauseHoldsTheTruckAndStopsTheWorldOnlyDuringAStreetEventAndResumeUndoesBoth) {
    StartGameScene();
    ASSERT_NE(TruckBody(), nullptr);
    for (const bool inEvent : {false, true}) {
        SCOPED_TRACE(inEvent);
        // An active leave button is how the manager knows of a street event. Outside one, time
        // runs on, so the truck has to be held by its kinematic body; in an event both happen.
        leaveEvent->SetActive(inEvent);
        ui->PauseGame();
        EXPECT_EQ(engine::Time::timeScale(), inEvent ? 0 : 1);
        EXPECT_TRUE(TruckBody()->kinematic);
        EXPECT_TRUE(ui->PausePanel->gameObject().activeSelf());
        EXPECT_TRUE(Shown(ui->PausePanel));
        EXPECT_FALSE(ui->gameplayParent->activeSelf());

        // The pause screen's resume button.
        ui->PausePanel->gameObject().FindBelow<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(TruckBody()->kinematic);
        EXPECT_FALSE(ui->PausePanel->gameObject().activeSelf());
        EXPECT_TRUE(ui->gameplayParent->activeSelf());
    }
}

TEST_F(UIManagerGamePlayTest, Every120GameSecondsTheCountdownRunsToAnInterstitialUnlessAProPackIsOwned) {
    StartGameScene();
    // Saves two minutes of stepping: the countdown begins after about 0.1 s, and the six seconds
    // sampled contain all of it.
    ui->gameplayAdTime = 119.9f;
    EXPECT_EQ(CountdownFor(6), (std::vector<std::string>{"-", "3", "2", "1", "0", "-"}));
    EXPECT_EQ(mediation->interstitialRequests, 1);

    // 1.5 s apart, and held while the game is paused.
    ui->gameplayAdTime = 119.99f;
    Step(2);
    EXPECT_EQ(ui->gameplayAdTimerText->text(), "3");
    StepSeconds(1.4);
    EXPECT_EQ(ui->gameplayAdTimerText->text(), "3");
    // 1.4 s of the 1.5 s have passed. At scale 0 five seconds of frames add nothing, so the next
    // 0.2 s reach 1.6 s and bring the 2.
    engine::Time::setTimeScale(0);
    StepSeconds(5);
    EXPECT_EQ(ui->gameplayAdTimerText->text(), "3");
    engine::Time::setTimeScale(1);
    StepSeconds(0.2);
    EXPECT_EQ(ui->gameplayAdTimerText->text(), "2");
    // Lets this countdown finish, so its request is already part of the count read as `asked`
    // below.
    StepSeconds(5);

    // A pack without data is enough: an entry in the list counts as owned.
    backend->pfInventory.inventoryProPackList.push_back(std::make_shared<M::InventoryProPack>());
    const int asked = mediation->interstitialRequests;
    ui->gameplayAdTime = 119.9f;
    EXPECT_EQ(CountdownFor(6), std::vector<std::string>{"-"});
    EXPECT_EQ(mediation->interstitialRequests, asked);
    // Passing 120 sets the timer back even when no ad is asked for; by now it has counted to about
    // 5.9.
    EXPECT_LT(ui->gameplayAdTime, 10) << "the timer restarted";
}

TEST_F(UIManagerGamePlayTest, TheWelcomeSignShowsForANewCityOrVillageOnly) {
    StartGameScene();
    const auto enter = [](M::CityType city, M::VillageType village) {
        Jov::Events::GamePlay::EnteredCity.Call(city, village);
    };
    told.clear();
    enter(M::CityType::Berlin, M::VillageType::None);
    // The sign is fully visible after about 2 s; its text event has come once by 6.25 s, and by
    // 12.75 s it has faded away.
    StepSeconds(2.05);
    EXPECT_FLOAT_EQ(ui->WelcomeCityPanel->opacity(), 1);
    EXPECT_FALSE(ui->WelcomeCityPanel->interactable()) << "only the opacity moves";
    StepSeconds(4.2);
    EXPECT_EQ(told, std::vector<std::string>{"welcome Berlin/None"});
    StepSeconds(6.5);
    EXPECT_FLOAT_EQ(ui->WelcomeCityPanel->opacity(), 0);

    // Both are raised in the same frame: the repeated city adds no line, the new village in that
    // city does. The 13 s are enough for a whole sign.
    enter(M::CityType::Berlin, M::VillageType::None);
    enter(M::CityType::Berlin, M::VillageType::Dresden);
    StepSeconds(13);
    EXPECT_EQ(told, (std::vector<std::string>{"welcome Berlin/None", "welcome Berlin/Dresden"}));
}

TEST_F(UIManagerGamePlayTest, WorldEventsBringTheirScreen) {
    StartGameScene();
    namespace GP = Jov::Events::GamePlay;
    namespace UI = Jov::Events::UIGamePlay;
    struct Case {
        const char* what;
        std::function<void()> raise;
        // A pointer to member, so the panel is looked up in the manager after the event and not
        // copied beforehand.
        engine::Ref<PanelGroup> Ui::*shown;
    };
    const Case cases[] = {
        {"a fuel-area exit without a station", [] { GP::FuelArea.Call(nullptr); }, &Ui::FuelLoadPanel},
        {"fuel loading after its cover", [] { GP::FuelLoad.Call(); }, &Ui::FuelLoadPanel},
        {"the fuel break", [] { GP::FuelLoadBreak.Call(); }, &Ui::GamePlayPanel},
        {"a red light", [] { GP::RedLightViolation.Call(); }, &Ui::ViolationPanel},
        {"a police car", [] { GP::PoliceCarViolation.Call(nullptr); }, &Ui::ViolationPanel},
        {"the market", [] { GP::EnteredMarket.Call(); }, &Ui::MarketPanel},
        {"the minimap asked to hide", [] { UI::ShowMiniMapPanel.Call(false); }, &Ui::MapPanelCanvas},
        {"the rest", [] { GP::StartedRest.Call(); }, &Ui::RestPanel},
        {"the toilet", [] { GP::StartedToilet.Call(); }, &Ui::ToiletPanel},
        {"the ferry port", [] { GP::RoroShipEnterInside.Call(M::CityType::Dover); }, &Ui::RoroPanel},
    };
    // The cases share one scene, so an event starts from the state the one before it left: the
    // fuel break, for instance, has to bring the driving screen back from the fuel screen. Two
    // seconds leave time for covers and fades.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.raise();
        StepSeconds(2);
        EXPECT_TRUE(Shown(ui->*c.shown));
    }
    GP::ExitedRest.Call();
    GP::ExitedToilet.Call();
    StepSeconds(0.6);
    EXPECT_EQ(ui->RestPanel->opacity(), 0);
    EXPECT_EQ(ui->ToiletPanel->opacity(), 0);
    // The truck tells whether it stands with its engine running at every step; the hint follows each word.
    UI::StopPanelOpener.Call(true);
    // Checked without a step in between: the hint switches at once in both directions and does not
    // fade.
    EXPECT_TRUE(Shown(ui->stopPanel));
    UI::StopPanelOpener.Call(false);
    EXPECT_EQ(ui->stopPanel->opacity(), 0);
}

TEST_F(UIManagerGamePlayTest, GettingOutSwitchesToTheOnFootScreenAndTurnsTheTrucksControlsOffAndGettingInBack) {
    StartGameScene();
    StepSeconds(1);
    auto* listener = spawner->currentTruckPool->RCC->Get<Jov::CarInputListener>();
    // The controls follow the event itself, in both directions, while the screens are given 1.5 s
    // to change under their cover. Driving input is thus off before the on-foot screen is
    // complete.
    Jov::Events::GamePlay::ExitedTruck.Call();
    EXPECT_FALSE(listener->enabled());
    StepSeconds(1.5);
    EXPECT_TRUE(Shown(ui->CharacterMovePanel));
    EXPECT_EQ(ui->GamePlayPanel->opacity(), 0);
    EXPECT_FALSE(ui->getInOutFade->gameObject().activeSelf()) << "the cover is gone";

    Jov::Events::GamePlay::EnteredTruck.Call();
    EXPECT_TRUE(listener->enabled());
    StepSeconds(1.5);
    EXPECT_TRUE(Shown(ui->GamePlayPanel));
    EXPECT_EQ(ui->currentDrivingCar.get(), &spawner->currentTruckPool->RCC->gameObject());
}

TEST_F(UIManagerGamePlayTest, TheReadoutsFollowTheTruckAndTheGearTriangleKeepsItsColourAtTheBoundaries) {
    StartGameScene();
    Jov::VehicleController& truck = *spawner->currentTruckPool->RCC;
    // The kit's own step would move the engine speed; the readouts read the controller either way.
    truck.setEnabled(false);
    struct Case {
        float rpm;
        engine::Color before, after;
    };
    const engine::Color white = engine::Color::white(), green = engine::Color::green(), red = engine::Color::red();
    // The first three cases have to change the planted colour: 3000 gives white, 4500 green, 6000
    // red. At exactly 4000 and 5000 the planted colour stays, so the limits belong to no band;
    // 5000 is tried with two colours to show that it keeps whichever was there.
    for (const Case& c : {Case{3000, red, white}, Case{4500, white, green}, Case{6000, green, red},
                          Case{4000, green, green}, Case{5000, red, red}, Case{5000, green, green}}) {
        SCOPED_TRACE(c.rpm);
        ui->gearTriangle->setColor(c.before);
        truck.engineRPM = c.rpm;
        Step();
        EXPECT_EQ(ui->gearTriangle->color(), c.after);
    }
    truck.direction = -1;
    Step();
    EXPECT_EQ(ui->gearLabel->text(), "R");
}

TEST_F(UIManagerGamePlayTest, TheFerryCrossingAnnouncesItsArrivalOnceAndBringsTheDrivingScreenBack) {
    StartGameScene();
    StepSeconds(1.5);
    told.clear();
    Jov::Events::GamePlay::RoroShipStartRoute.Call(M::CityType::Calais);
    // The checks at 9.4 s and 9.6 s lie on both sides of the arrival. The driving screen is still
    // hidden at the first, and 11.7 s after the departure it is back with the ferry screen gone.
    StepSeconds(9.4);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(ui->GamePlayPanel->opacity(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(told, std::vector<std::string>{"ferry Calais"});
    StepSeconds(2.1);
    EXPECT_TRUE(Shown(ui->GamePlayPanel));
    EXPECT_EQ(ui->RoroPanel->opacity(), 0);
    // The driving screen is the shown one again: the next screen switched to fades it out.
    ui->ShowPausePanel();
    StepSeconds(1);
    EXPECT_FALSE(Shown(ui->GamePlayPanel));
}

}  // namespace

namespace {

TEST_F(UIManagerGamePlayTest, AProPackHidesTheVipBlocksAndSmallerButtonsEnlargeTheCanvasDownToHalfSize) {
    GameObject* block = NewObject("VipBlock");
    backend->pfInventory.inventoryProPackList.push_back(std::make_shared<M::InventoryProPack>());
    backend->pfSettings.displaySettings = std::make_shared<M::DisplaySettings>();
    backend->pfSettings.displaySettings->generalSettings = std::make_shared<M::DisplaySettings::GeneralSettings>();
    GameObject* canvas = NewObject("Canvas");
    auto* scaler = canvas->Add<engine::Canvas>();
    scaler->setReferenceSize({1920, 1080});
    StartGameScene();
    EXPECT_TRUE(block->activeSelf()) << "not one of the manager's";
    // Set after the start, so the hiding is the work of the explicit call below, and the canvas is
    // sized from the base given here.
    ui->vipBlocks = {block};
    ui->rootCanvas = scaler;
    ui->tempCanvasResolution = {1920, 1080};
    ui->DisableVipBlocks();
    EXPECT_FALSE(block->activeSelf());

    // The width is 1920 divided by the button size, with the size held between 0.5 and 1: 1920 /
    // 0.8 = 2400, 0.25 counts as 0.5 and gives 3840, and 3 counts as 1 and leaves 1920. The base
    // is tempCanvasResolution and not the previous width, so changes do not pile up.
    for (const auto& [size, width] : {std::pair{0.8f, 2400.f}, std::pair{0.25f, 3840.f}, std::pair{3.f, 1920.f}}) {
        backend->pfSettings.displaySettings->generalSettings->ButtonSize = size;
        Jov::Events::UIGamePlay::UpdateDisplaySettings.Call();
        EXPECT_FLOAT_EQ(scaler->referenceSize().x, width) << size;
    }
}

}  // namespace
