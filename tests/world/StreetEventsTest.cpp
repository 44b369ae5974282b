/*
 * Plays street events in the game scene from the starter's card to the result screen: time trial,
 * drift and parkour, with their countdown, checkpoints, timer, reward, retry and leaving. A test
 * fills the mission list, calls StartGameScene, which builds the UI and lets it place the
 * starters, opens a card and steps to "GO!". From there, calls of MoveCheckpointCollider take the
 * place of driving, and a completion goes to the backend before the next starter may appear. The
 * list and the online flag must be set before the scene starts, as its start reads them. Further
 * tests cover the tool that writes the reward and progress tables, the timer on its own and the
 * weapon HUD.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/PlayFabManager.h"
#include "content/scenes/GameSceneScreens.h"
#include "content/scenes/GameSceneStreetEvents.h"
#include "core/events/groups/PlayFab.h"
#include "core/gameplay/GameplayManager.h"
#include "core/managers/GameManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/CheckPointKeeper.h"
#include "gameplay/EventProperties.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionList.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/vehicle/VehicleTest.h"
#include "support/EngineTest.h"
#include "truck/VehicleChassis.h"
#include "truck/VehicleController.h"
#include "truck/VehicleWheel.h"
#include "engine/rendering/Material.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/LevelTitleDataCreate.h"
#include "ui/gameplay/TimerObject.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/gameplay/WeaponHudController.h"

namespace street_events_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using platform::backend::PlayFabSdk;
using Ui = Jov::UIManagerGamePlay;

// A shown amount's digits, without its group separators.
int Amount(const std::string& text) {
    // Everything but digits is skipped, so "4,000" gives 4000 and a text without digits 0. It
    // suits whole amounts only: "4,000.00" would come out as 400000.
    int amount = 0;
    for (char ch : text)
        if (ch >= '0' && ch <= '9') amount = amount * 10 + (ch - '0');
    return amount;
}

// The drift-X course of slot 0: two checkpoints ahead of its start.
GameObject* DriftCourse() {
    // The checkpoints stand at z = 50 and z = 100 and are listed in driving order. With two of
    // them, the second call of MoveCheckpointCollider ends the event. The parkour template uses
    // this course too.
    GameObject* root = GameObject::Create("DriftCourse");
    auto* keeper = root->Add<Jov::CheckPointKeeper>();
    for (int i = 0; i < 2; ++i) {
        GameObject* checkpoint = GameObject::Create("DriftCheckpoint", root);
        checkpoint->transform().setPosition({0, 0, 50.f * float(i + 1)});
        keeper->checkpoints.push_back(checkpoint);
    }
    return root;
}

// The game scene's UI root with the street events' screens and templates, the player's truck on flat ground
// as the game manager's, the backend client with a mission list, and the gameplay manager's top level.
class StreetEventsTest : public testing_support::EngineTest {
protected:
    StreetEventsTest() {
        content::RegisterStreetEventAssets();
        engine::BuiltIn::RegisterTemplate("Events/0/DriftExtremes/0_DriftExtreme", &DriftCourse);
        engine::BuiltIn::RegisterTemplate("Events/0/Parkours/0_Parkour", &DriftCourse);
        // Six parkour slots, all in the folder for level 0. A slot at another level gets no such
        // starter, which the first test relies on.
        for (int i = 0; i < 6; ++i)
            engine::BuiltIn::RegisterTemplate("Events/EventStarters/0/Parkour/" + std::to_string(i),
                                              [] { return GameObject::Create("ParkourStarter"); });
        GameObject* root = NewObject("Managers");
        backend = root->Add<Jov::PlayFabManager>();
        game = root->Add<Jov::GameManager>();
        gameplay = root->Add<Jov::GameplayManager>();
        Step();
        // The game manager's start-up switches the log off; these tests read it.
        engine::Log::SetEnabled(true);
        // Tests that count backend calls fill this before the scene starts, as a list with missing
        // slots is completed and saved.
        backend->pfProfile.missionList = std::make_shared<M::MissionList>();
        platform::vehicle::VehicleTest::FlatGround();
        truck = platform::vehicle::VehicleTest::Truck<Jov::VehicleController, Jov::VehicleWheel, Jov::VehicleChassis>();
        game->rccController = truck;
    }
    // These values are static and outlive the test's world. A test that ends in the middle of an
    // event would otherwise pass drift mode or a changed time scale on to the next one.
    ~StreetEventsTest() override {
        Jov::GameManager::driftMode = false;
        Jov::GameManager::driftExtremeMode = false;
        engine::Time::setTimeScale(1);
    }

    // Adds to the list and replaces nothing, so a name given twice is in it twice.
    void Missions(const std::vector<std::pair<std::string, int>>& entries) {
        for (const auto& [name, level] : entries) {
            auto entry = std::make_shared<M::LevelList>();
            entry->Name = name;
            entry->Level = level;
            backend->pfProfile.missionList->LevelList->push_back(entry);
        }
    }

    // Every slot of every kind at level 0.
    void FullMissionList() {
        // The counts add up to 10 + 6 + 10 + 10 + 10 + 10 = 56, the size that the first test
        // expects of a completed list. The names are the kind and the slot, "TimeTrialNo0" to
        // "TimeTrialNo9".
        for (const auto& [name, count] : std::vector<std::pair<std::string, int>>{
                 {"TimeTrialNo", 10}, {"ParkourNo", 6}, {"SpeedCameraNo", 10}, {"DriftXNo", 10}, {"JumpXNo", 10},
                 {"SprintRaceNo", 10}})
            for (int i = 0; i < count; ++i) Missions({{name + std::to_string(i), 0}});
    }

    void StartGameScene() {
        GameObject* canvas = NewObject("GamePlayCanvas");
        ui = canvas->Add<Ui>();
        GameObject* hud = GameObject::Create("GamePlayPanel", canvas);
        hud->Add<engine::PanelGroup>();
        content::BuildGamePlayScreens(*ui, canvas, hud);
        content::BuildStreetEventScreens(*ui, canvas);
        // The UI starts in this step and places the starters, so its screens have to be attached
        // by now.
        Step();
    }

    // Looks at the direct children only and compares the whole name. The pointers are good until
    // the starters are destroyed or placed again.
    std::vector<GameObject*> Starters(const std::string& name) const {
        std::vector<GameObject*> found;
        for (std::size_t i = 0; i < ui->eventsParent->ChildCount(); ++i)
            if (ui->eventsParent->Child(i)->name() == name) found.push_back(ui->eventsParent->Child(i));
        return found;
    }

    // The scene's time trial, as its starter's trigger hands it over, with its card opened.
    void EnterTimeTrialStarter() {
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // without an opened card.
        const std::vector<GameObject*> starters = Starters("TimeTrialStarter_0");
        ASSERT_EQ(starters.size(), 1u);
        ui->eventProperties = starters.front()->FindBelow<Jov::EventProperties>();
        ui->OpenEventInfo();
    }

    // A started event stepped to its "GO!"; the seconds from the countdown's start to it.
    double StartAndWaitForGo(bool press = true) {
        // Pass false when the start is already under way, as after a retry. The checks are EXPECTs
        // because GoogleTest's ASSERTs can't be used in a function that returns a value.
        if (press) {
            EXPECT_TRUE(ui->startEventButton->Click());
        }
        EXPECT_TRUE(StepUntil([&] { return ui->starterWaitParent->activeSelf(); }));
        // Game time from the first frame that shows the countdown, so whatever passes between the
        // press and that frame isn't counted.
        const double countdownStart = engine::Time::gameTime();
        // A retry's countdown shows the last one's "GO!" until its "3".
        EXPECT_TRUE(StepUntil([&] { return ui->starterWaitLabel->text() == "1"; }));
        EXPECT_TRUE(StepUntil([&] { return ui->starterWaitLabel->text() == "GO!"; }));
        return engine::Time::gameTime() - countdownStart;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::GameManager* game = nullptr;
    Jov::GameplayManager* gameplay = nullptr;
    Jov::VehicleController* truck = nullptr;
    // Null until StartGameScene has run.
    Ui* ui = nullptr;
};

TEST_F(StreetEventsTest, AShortMissionListIsFilledSavedOnceAndEveryStarterPlacedAFullOneIsNotSaved) {
    // The scene starts with a full list, and EventStarter is then called by hand for each case, so
    // the start itself stays out of the count of saves.
    FullMissionList();
    StartGameScene();
    struct Case {
        bool full;
        int saves;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.full);
        // DestroyNow and not Destroy, because the starters are placed and counted again without a
        // step in between.
        for (GameObject* starter : Starters("ParkourStarter")) engine::World::DestroyNow(starter);
        for (GameObject* starter : Starters("TimeTrialStarter_0")) engine::World::DestroyNow(starter);
        backend->pfProfile.missionList = std::make_shared<M::MissionList>();
        // The short list holds 3 of the 56 slots, so 53 have to be added. ParkourNo0 is at level
        // 2, where no starter template exists, which leaves 5 of the 6 parkour slots with a
        // starter.
        if (c.full) FullMissionList();
        else Missions({{"ParkourNo0", 2}, {"ParkourNo1", 0}, {"ParkourNo2", 0}});
        const int saves = PlayFabSdk::Current().CallCount("UpdateUserData");
        ui->EventStarter();
        EXPECT_EQ(PlayFabSdk::Current().CallCount("UpdateUserData") - saves, c.saves);
        const auto& list = *backend->pfProfile.missionList->LevelList;
        EXPECT_EQ(list.size(), 56u);
        int appendedParkour = 0;
        // An entry counts only if its level is 0 as well, so 3 means that the absent slots came in
        // at the bottom level.
        for (const auto& entry : list)
            for (const char* name : {"ParkourNo3", "ParkourNo4", "ParkourNo5"})
                appendedParkour += entry->Name == name && entry->Level == 0;
        EXPECT_EQ(appendedParkour, 3);
        // A slot at a level without a starter template has none; every other one stands, appended ones too.
        EXPECT_EQ(Starters("ParkourStarter").size(), c.full ? 6u : 5u);
        EXPECT_EQ(Starters("TimeTrialStarter_0").size(), 1u);
    }
}

TEST_F(StreetEventsTest, OnlineNothingIsPlacedOrAppended) {
    // Set before the scene starts; once its first step is over, the starters would already be
    // placed and the list filled.
    game->onlineMode = true;
    StartGameScene();
    EXPECT_TRUE(backend->pfProfile.missionList->LevelList->empty());
    EXPECT_EQ(ui->eventsParent->ChildCount(), 0u);
}

TEST_F(StreetEventsTest, ATimeTrialCountsDownFinishesCountsItsRewardUpAndPlacesTheNextStarterOnceConfirmed) {
    FullMissionList();
    StartGameScene();
    EnterTimeTrialStarter();
    EXPECT_TRUE(ui->eventInfoParent->activeSelf());
    EXPECT_EQ(ui->eventTitleText->text(), "TIME TRIAL");
    // The reward of a time trial at level 0, the same 4000 that the table test below expects for
    // TimeTrialNo.
    EXPECT_EQ(ui->eventRewardText->text(), "4,000");

    EXPECT_NEAR(StartAndWaitForGo(), 3.5, 0.1);
    EXPECT_TRUE(ui->eventMode);
    EXPECT_FALSE(ui->eventsParent->activeSelf()) << "the starters hide while the event runs";
    EXPECT_TRUE(truck->canControl);
    ASSERT_TRUE(ui->timerClass);
    EXPECT_FALSE(ui->timerClass->IsEnabled);
    // Slightly more than the second, so the result doesn't depend on where the frames fall.
    StepSeconds(1.05);
    EXPECT_TRUE(ui->timerClass->IsEnabled) << "the timer starts 1 s after GO!";

    // With the answers held back, the completion is sent but not yet confirmed, and the test can
    // look at the state in between.
    PlayFabSdk::Current().HoldAnswers(true);
    const int calls = PlayFabSdk::Current().CallCount("ExecuteFunction");
    ui->MoveCheckpointCollider();
    EXPECT_EQ(ui->completedCheckpointLabel->text(), "1");
    // The last checkpoint: this call ends the event and sends the completion at once, without a
    // step.
    ui->MoveCheckpointCollider();
    EXPECT_EQ(PlayFabSdk::Current().CallCount("ExecuteFunction") - calls, 1) << "the completion, TimeTrialNo0";
    EXPECT_FALSE(ui->eventMode);
    // Unlike the card, this label shows the currency sign and decimals. Both the sign and the
    // separator come from the app's settings.
    EXPECT_EQ(ui->cashRewardText->text(), engine::App::CurrencySymbol() + "4,000" +
                                              engine::App::NumberDecimalSeparator() + "00");
    Step();
    EXPECT_TRUE(Starters("TimeTrialStarter_1").empty()) << "not before the backend confirms";

    // The count-up: never above the reward, over 2 s of real time, ending on it.
    ASSERT_TRUE(StepUntil([&] { return ui->finalParent->activeSelf(); }));
    // Real time, where the countdown was measured in game time: the two drift apart as soon as the
    // time scale isn't 1.
    const double countFrom = engine::Time::realTime();
    std::vector<std::string> shown;
    // The condition runs on each step and so records the label as well. Each text up to the moment
    // the button can be pressed is then checked against 4000, so a single frame above the reward
    // fails the test.
    ASSERT_TRUE(StepUntil([&] {
        shown.push_back(ui->finishedCashLabel->text());
        return ui->finishedContinueButton->interactable();
    }));
    EXPECT_NEAR(engine::Time::realTime() - countFrom, 2.0, 0.1);
    for (const std::string& text : shown) EXPECT_LE(Amount(text), 4000) << text;
    EXPECT_EQ(ui->finishedCashLabel->text(), "4,000");

    // Raised by hand, as the answer that would confirm the completion is still held back. The
    // starter must be there right after the call.
    Jov::Events::PlayFab::OnEventComplete.Call();
    EXPECT_EQ(Starters("TimeTrialStarter_1").size(), 1u);
    // The hold belongs to the shared client object, so it is taken back before the test ends.
    PlayFabSdk::Current().HoldAnswers(false);
}

TEST_F(StreetEventsTest, AFailedCompletionKeepsTheResultScreenAndPlacesNoNextStarter) {
    FullMissionList();
    StartGameScene();
    EnterTimeTrialStarter();
    StartAndWaitForGo();
    StepSeconds(1.05);
    platform::backend::PlayFabError unavailable;
    unavailable.HttpCode = 503;
    unavailable.ErrorMessage = "unavailable";
    // Applies to the next such call only, so it is set right before the two checkpoints, of which
    // the second sends the completion.
    PlayFabSdk::Current().FailNextCall("ExecuteFunction", unavailable);
    ui->MoveCheckpointCollider();
    ui->MoveCheckpointCollider();
    StepSeconds(1);
    EXPECT_TRUE(ui->finishedParent->activeSelf());
    // The event carries no name of what was completed. If the failed attempt still waited for a
    // confirmation, it would take this one for its own and place the starter.
    Jov::Events::PlayFab::OnEventComplete.Call();  // a later, unrelated completion
    EXPECT_TRUE(Starters("TimeTrialStarter_1").empty());
}

TEST_F(StreetEventsTest, ATimerAtZeroFailsTheEventAndTheRetryClearsTheCourseAndStartsAgain) {
    FullMissionList();
    StartGameScene();
    EnterTimeTrialStarter();
    StartAndWaitForGo();
    // This link goes empty when its object is destroyed, so it shows later that the course itself
    // is gone and not just that the UI has let go of it.
    const engine::Ref<GameObject> course = ui->timeTrialParent;
    ASSERT_TRUE(course);
    ASSERT_TRUE(StepUntil([&] { return ui->failedEventParent->activeSelf(); }));
    // A timer already removed by now counts as zero.
    EXPECT_NEAR(ui->timerClass ? ui->timerClass->time : 0, 0, 0.05);
    Step();
    EXPECT_FALSE(ui->checkpointCollider) << "so the last checkpoint can no longer complete it";
    EXPECT_EQ(ui->timeTrialTimerLabel->text(), "00:00:00");
    EXPECT_TRUE(ui->eventMode) << "the event is over only once the player leaves it";
    // Makes it look as if only the last of the two checkpoints were left. Passing it must not
    // bring up the result screen once the time is out.
    ui->currentCheckpointNumber = 1;
    ui->MoveCheckpointCollider();
    EXPECT_FALSE(ui->finishedParent->activeSelf());

    ui->TryAgainButton();
    Step();
    EXPECT_FALSE(course) << "the retry destroys the course before the start";
    EXPECT_FALSE(ui->allGatesLockedParent);
    // The retry starts the countdown on its own, hence no press of the button. The full countdown
    // runs again, not a shortened one.
    EXPECT_NEAR(StartAndWaitForGo(false), 3.5, 0.1);
    EXPECT_TRUE(ui->timeTrialParent);
    EXPECT_TRUE(ui->checkpointCollider);
    EXPECT_FALSE(ui->failedEventParent->activeSelf());
}

TEST_F(StreetEventsTest, ALeaveDuringTheStartLeavesNoCourseNoLockedControlsAndNoCountdown) {
    FullMissionList();
    StartGameScene();
    // Before the course is placed, and halfway through the countdown.
    for (const bool inCountdown : {false, true}) {
        SCOPED_TRACE(inCountdown);
        // The second round begins with whatever the first leave left behind, so it also shows that
        // an event can be started again after one was left.
        EnterTimeTrialStarter();
        ASSERT_TRUE(ui->startEventButton->Click());
        if (inCountdown) {
            ASSERT_TRUE(StepUntil([&] { return ui->starterWaitLabel->text() == "3"; }));
        } else {
            StepSeconds(0.5);
        }
        ui->CheckAndLeaveEvents();
        bool stale = false;
        // Each of the 300 frames is looked at, not just the last: a routine still running could
        // place a course or lock the controls and undo it later. Once `stale` is true it stays
        // true.
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            stale |= ui->timeTrialParent || ui->checkpointCollider || ui->timerObject || !truck->canControl ||
                     ui->starterWaitParent->activeSelf();
        }
        EXPECT_FALSE(stale) << "a routine of the left event went on";
        EXPECT_FALSE(ui->eventMode);
        EXPECT_TRUE(ui->eventsParent->activeSelf());
    }
}

TEST_F(StreetEventsTest, DriftXCompletesOnTheRequiredPointsAndAFailureRestoresGripFriction) {
    FullMissionList();
    StartGameScene();
    auto* hud = NewObject("GamePlayPanel")->Add<Jov::GamePlayPanel>();
    engine::Material smoke("Smoke");
    hud->smokeParticleMaterial = &smoke;
    // Two colours far apart, so the smoke's tint tells whether drift mode is on.
    hud->driftOnColor = engine::Color::red();
    hud->driftOffColor = engine::Color::white();
    // Read before any event has touched the tyres; after a success and after a failure alike, the
    // stiffness must be back at this value.
    const float gripStiffness = truck->RearLeftWheelCollider->Get<Jov::VehicleWheel>()->wheelCollider->sidewaysFriction.stiffness;
    struct Case {
        float points;
        bool completes;
    };
    // 100 points are exactly what the event asks for and must complete it; 99, one short, must
    // fail it.
    for (const Case c : {Case{100, true}, Case{99, false}}) {
        SCOPED_TRACE(c.points);
        GameObject* starter = NewObject("DriftStarter");
        GameObject* trigger = GameObject::Create("DriftEvent", starter);
        auto* event = trigger->Add<Jov::EventProperties>();
        event->eventType = "DriftExtreme";
        // Number 0 leads to the drift course that the fixture's constructor registered.
        event->eventNo = "0";
        event->requiredPointsToComplete = 100;
        ui->eventProperties = event;
        ui->OpenEventInfo();
        StartAndWaitForGo();
        EXPECT_TRUE(Jov::GameManager::driftMode);
        EXPECT_TRUE(ui->driftEventMode);
        EXPECT_EQ(smoke.GetColor("_TintColor"), engine::Color::red());
        // The points are set directly, so the test needs no real drift. They have to be in place
        // before the second checkpoint, where they decide between success and failure.
        ui->currentDriftPoints = c.points;
        ui->SetDriftExtremeDashboard();
        EXPECT_EQ(ui->driftExtremeCurrentPointsText->text(), c.completes ? "100" : "99");
        ui->MoveCheckpointCollider();
        ui->MoveCheckpointCollider();
        EXPECT_EQ(ui->finishedParent->activeSelf(), c.completes);
        EXPECT_EQ(ui->failedEventParent->activeSelf(), !c.completes);
        // Drift mode, tint and friction are checked 2.5 s after the result appears; the test makes
        // no demand on the moment of the result itself.
        StepSeconds(2.5);
        EXPECT_FALSE(Jov::GameManager::driftMode);
        EXPECT_FALSE(ui->driftEventMode);
        EXPECT_EQ(smoke.GetColor("_TintColor"), engine::Color::white());
        EXPECT_FLOAT_EQ(truck->RearLeftWheelCollider->Get<Jov::VehicleWheel>()->wheelCollider->sidewaysFriction.stiffness,
                        gripStiffness);
        // Each result screen has its own way out, and the next round needs the event properly
        // left.
        if (c.completes) ui->FinishedContinueButton();
        else ui->LeaveEventButtonFailed();
        StepSeconds(0.5);
    }
}

TEST_F(StreetEventsTest, AParkourLocksItsGatesAndItsResetPutsTheTruckBackOnTheLastCheckpointPassed) {
    FullMissionList();
    StartGameScene();
    GameObject* starter = NewObject("ParkourStarter");
    GameObject* trigger = GameObject::Create("ParkourEvent", starter);
    // A place away from both checkpoints: until one is passed, the reset puts the truck here, at
    // the trigger.
    trigger->transform().setPosition({5, 0, -5});
    auto* event = trigger->Add<Jov::EventProperties>();
    event->eventType = "Parkour";
    event->eventNo = "0";
    ui->eventProperties = event;
    ui->OpenEventInfo();
    StartAndWaitForGo();
    EXPECT_TRUE(ui->allGatesLockedParent);
    EXPECT_TRUE(ui->resetParkourButton->activeSelf());
    EXPECT_FALSE(ui->resetCarButton->activeSelf());

    // Before the first checkpoint: the start; after it: the checkpoint passed, 1 m up, standing still.
    for (const bool passedOne : {false, true}) {
        SCOPED_TRACE(passedOne);
        // Passed in the second round only, so the first one resets with no checkpoint behind the
        // truck.
        if (passedOne) ui->MoveCheckpointCollider();
        auto* body = truck->Get<engine::Rigidbody>();
        // The truck needs some speed before the reset, or a velocity of zero afterwards would
        // prove nothing.
        body->setVelocity(engine::Vector3{3, 0, 3});
        ui->ResetParkourButton();
        const engine::Vector3 expected = passedOne ? engine::Vector3{0, 1, 50} : engine::Vector3{5, 0, -5};
        EXPECT_EQ(truck->transform().position(), expected);
        EXPECT_EQ(body->velocity(), (engine::Vector3{0, 0, 0}));
    }
    // One checkpoint was passed in the loop, so this is the second and last.
    ui->MoveCheckpointCollider();
    EXPECT_TRUE(ui->finishedParent->activeSelf());
    Step();
    EXPECT_FALSE(ui->allGatesLockedParent);
    EXPECT_TRUE(ui->restartCarButton->activeSelf());
}

TEST_F(StreetEventsTest, ClearingTrafficDropsOnlyTheVehiclesNearTheTruck) {
    StartGameScene();
    ui->trafficManager = NewObject("TrafficManager")->Add<platform::traffic::TrafficManager>();
    truck->transform().setPosition({100, 0, 0});
    struct Case {
        engine::Vector3 at;
        // How far down the car has to go; 0 for one that must stay where it is.
        float dropped;
    };
    // Measured from the truck at x = 100, the cars are 139, 139, 141 and 200 away, so the limit
    // must lie between 139 and 141. The second and the last also catch a distance taken from the
    // origin: they are 239 and 100 away from there, and the wrong one of the two would be dropped.
    const Case cases[] = {{{100, 0, 139}, 10}, {{239, 0, 0}, 10}, {{100, 0, 141}, 0}, {{-100, 0, 0}, 0}};
    std::vector<engine::Transform*> cars;
    for (const Case& c : cases) {
        GameObject* car = NewObject("TrafficCar");
        car->transform().setPosition(c.at);
        ui->trafficManager->vehicles.push_back(car->Add<platform::traffic::TrafficVehicle>());
        cars.push_back(&car->transform());
    }
    ui->RemoveCloseTrafficVehicles();
    for (std::size_t i = 0; i < cars.size(); ++i)
        EXPECT_EQ(cars[i]->position(), (cases[i].at - engine::Vector3{0, cases[i].dropped, 0})) << i;
}

TEST_F(StreetEventsTest, AtTheTopLevelACompletionPlacesNoStarterButCleansUpAndTellsTheBackend) {
    FullMissionList();
    StartGameScene();
    EnterTimeTrialStarter();
    // With 0 as the top level, the time trial at level 0 already is the highest, so its completion
    // has nothing to follow it.
    gameplay->MaxLevelNumber = 0;
    StartAndWaitForGo();
    StepSeconds(1.05);
    const int calls = PlayFabSdk::Current().CallCount("ExecuteFunction");
    ui->MoveCheckpointCollider();
    ui->MoveCheckpointCollider();
    // The completion is confirmed as well, so a missing next starter can't be put down to a wait
    // for the backend.
    Jov::Events::PlayFab::OnEventComplete.Call();
    Step();
    EXPECT_EQ(PlayFabSdk::Current().CallCount("ExecuteFunction") - calls, 1);
    EXPECT_TRUE(Starters("TimeTrialStarter_1").empty());
    EXPECT_TRUE(Starters("TimeTrialStarter_0").empty()) << "the completed starter is removed";
    EXPECT_FALSE(ui->timeTrialDashboardParent->activeSelf());
}

TEST(LevelTitleDataCreateTest, TheRewardTableAndProgressListFollowTheKindsSlotsAndLevels) {
    using Tool = Jov::LevelTitleDataCreate;
    struct Case {
        const char* kind;
        int level;
        int cash;
    };
    // Level 4 still has its own amount, while 5 and -1 lie outside the levels and give 1000.
    // SprintRaceNo gives 1000 even at level 0.
    for (const Case c : {Case{"ParkourNo", 4, 50000}, Case{"ParkourNo", 5, 1000}, Case{"SprintRaceNo", 0, 1000},
                         Case{"TimeTrialNo", 0, 4000}, Case{"DriftXNo", 3, 28000}, Case{"JumpXNo", -1, 1000}})
        EXPECT_EQ(Tool::GetValueForLevel(c.kind, c.level), c.cash) << c.kind << c.level;
    const auto table = Tool::LevelTable();
    // Five levels, 0 to 4, for each of 46 slots make 230 rows. The levels of a slot stay together,
    // and the next kind follows before the slot number rises: row 4 is TimeTrialNo0_4 and row 5 is
    // DriftXNo0_0.
    ASSERT_EQ(table.size(), 230u);
    EXPECT_EQ(table[0].Name, "TimeTrialNo0_0");
    EXPECT_EQ(table[0].CashValue, 4000);
    EXPECT_EQ(table[4].Name, "TimeTrialNo0_4");
    EXPECT_EQ(table[4].CashValue, 40000);
    EXPECT_EQ(table[5].Name, "DriftXNo0_0");
    // Parkour has slots 0 to 5 only, fewer than the ten of a kind such as SpeedCameraNo, so a
    // seventh must not appear.
    for (const auto& row : table) EXPECT_NE(row.Name, "ParkourNo6_0");
    const auto levels = Tool::CurrentLevels();
    // One row per slot and not per level, hence 46; each begins at level 0.
    ASSERT_EQ(levels.size(), 46u);
    EXPECT_EQ(levels[0].Name, "TimeTrialNo0");
    EXPECT_EQ(levels[0].Level, 0);
}

// The tests of one GoogleTest suite must share a fixture class, and the suite above uses none, so
// the tests that need a running world have their own.
class LevelTitleDataFilesTest : public testing_support::EngineTest {};

TEST_F(LevelTitleDataFilesTest, TheToolWritesItsTwoFilesIntoTheDataFolderWhenStarted) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "level-title-data-test";
    // Files left by a run that was cut short could otherwise pass for newly written ones.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path before = engine::App::DataFolder();
    engine::App::SetDataFolder(folder);
    NewObject("Tool")->Add<Jov::LevelTitleDataCreate>();
    Step(2);
    // The setting holds for the whole process, so it is put back before the first ASSERT that
    // could end the test early.
    engine::App::SetDataFolder(before);
    std::ifstream rewards(folder / "LevelTitleData.json");
    // The parser throws on a missing or broken file, so either one fails the test here.
    const nlohmann::json table = nlohmann::json::parse(rewards);
    ASSERT_EQ(table.size(), 230u);
    EXPECT_EQ(table[0], (nlohmann::json{{"Name", "TimeTrialNo0_0"}, {"CashValue", 4000}}));
    std::ifstream progress(folder / "CurrentLevelData.json");
    const nlohmann::json list = nlohmann::json::parse(progress);
    ASSERT_EQ(list.size(), 46u);
    // Index 45 is the last of the 46 entries, so the list is complete to its end.
    EXPECT_EQ(list[45], (nlohmann::json{{"Name", "SpeedCameraNo9"}, {"Level", 0}}));
    std::filesystem::remove_all(folder);
}

TEST_F(LevelTitleDataFilesTest, WithoutADataFolderNothingIsWrittenWhereTheGameWasStarted) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "level-title-data-cwd-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path started = std::filesystem::current_path();
    const std::filesystem::path before = engine::App::DataFolder();
    // A file name with no folder in front of it would land in the working directory. That is
    // therefore moved to an empty folder, which must still be empty afterwards.
    std::filesystem::current_path(folder);
    engine::App::SetDataFolder({});
    NewObject("Tool")->Add<Jov::LevelTitleDataCreate>();
    Step(2);
    engine::App::SetDataFolder(before);
    // The process has to leave the folder before it is removed, as some platforms refuse to delete
    // a current directory.
    std::filesystem::current_path(started);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
}

TEST_F(StreetEventsTest, ATimerStartedWithNoTimeFailsItsEventInItsFirstEnabledFrame) {
    StartGameScene();
    // The timer writes its time into the current label. No event is started here that would choose
    // one, so the test does.
    ui->currentTimerLabel = ui->timeTrialTimerLabel;
    // No time is set on it, so it begins at zero and is due from the start.
    auto* timer = NewObject("Timer")->Add<Jov::TimerObject>();
    Step(3);
    EXPECT_FALSE(ui->failedEventParent->activeSelf()) << "not while it waits for the countdown";
    timer->IsEnabled = true;
    Step();
    EXPECT_TRUE(ui->failedEventParent->activeSelf());
    EXPECT_FALSE(timer->gameObject().activeSelf());
    EXPECT_EQ(ui->timeTrialTimerLabel->text(), "00:00:00");
    // Minutes, seconds and hundredths: 65.25 s is 1 minute, 5 seconds and 25 hundredths. A quarter
    // is exact in a float, so no rounding can turn the 25 into 24.
    EXPECT_EQ(Jov::TimerObject::TimeText(65.25f), "01:05:25");
}

TEST_F(StreetEventsTest, TheWeaponHudCentresItsCrosshairUnderTheAimingFrameWhenItStarts) {
    StartGameScene();
    content::BuildWeaponHud(*ui);
    const auto* hud = engine::World::FindFirst<Jov::WeaponHudController>();
    ASSERT_TRUE(hud);
    // Moved off the centre before the HUD's first step, so the zero at the end must come from its
    // start and not from the way it was built.
    hud->riffleCrosshair->transform().setLocalPosition(engine::Vector3{40, 40, 0});
    Step();
    EXPECT_EQ(hud->riffleCrosshair->parent(), hud->riffleAim.get());
    EXPECT_EQ(hud->riffleCrosshair->transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

}  // namespace street_events_test
