/*
 * Puts a player truck in a game scene and checks what its collision hub does with whatever touches
 * it. Most tests lay a trigger box over the parked truck, step the physics so that the hub meets
 * it, then move the box far away for the exit; others raise a spawn event, force the wheels'
 * ground contact or call the hub directly. Results are read from the gameplay UI manager, from the
 * touched objects and from a log component that turns events into short words. Counts and flags
 * run on through a whole test, so the order of rounds matters, and several tests reset a field
 * between two passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Spawn.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/rendering/ParticleSystem.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/DestructibleProp.h"
#include "gameplay/DiamondKeeper.h"
#include "gameplay/EventProperties.h"
#include "gameplay/HitchHikingPerson.h"
#include "gameplay/HitchhikerPanel.h"
#include "gameplay/InteractiveTrigger.h"
#include "gameplay/PropertyGate.h"
#include "gameplay/RacingCheckPoint.h"
#include "gameplay/SpeedCameraKeeper.h"
#include "presentation/EnvironmentManagerGame.h"
#include "support/TruckFixture.h"
#include "truck/CarCollision.h"
#include "truck/SpotLights.h"
#include "truck/GarageController.h"
#include "truck/InteriorSystem.h"
#include "truck/TruckWashStation.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/EnableDisableTunnel.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"
#include "world/CharacterPool.h"
#include "world/TruckPool.h"

namespace {

using engine::GameObject;
using Contact = engine::WheelCollider::Test::Contact;

// The GamePlay events the hub raises, in order.
class HubEventLog : public engine::Component {
public:
    // One word or two per event heard, oldest first. Tests clear it before the stretch they mean
    // to compare as a whole list.
    std::vector<std::string> lines;
    // Grows on both entering and leaving through GarageEntered, but not for the two-light event,
    // so its indexes do not match those of the lines.
    std::vector<Jov::GarageController*> garages;

    // Subscribes on enabling and drops the hooks in OnDisabled; the callbacks capture this
    // component, so they must not stay hooked up once it is switched off.
    void OnEnabled() override {
        namespace E = Jov::Events::GamePlay;
        hooks_.AddLinked(this, E::OnTruckStateRunning, [this] { lines.push_back("running"); });
        hooks_.AddLinked(this, E::OnTruckStateOverthrown, [this] { lines.push_back("overthrown"); });
        hooks_.AddLinked(this, E::EnteredWashArea, [this] { lines.push_back("wash"); });
        hooks_.AddLinked(this, E::GarageEntered, [this](bool entered, Jov::GarageController* garage) {
            lines.push_back(entered ? "garage in" : "garage out");
            garages.push_back(garage);
        });
        hooks_.AddLinked(this, E::GarageEnteredTwoLight, [this](bool entered, Jov::GarageController*) {
            lines.push_back(entered ? "two-light in" : "two-light out");
        });
    }
    void OnDisabled() override { hooks_.RemoveAll(); }
    int Count(const std::string& line) const {
        int n = 0;
        // The comparison yields 0 or 1, so adding it counts the matches.
        for (const auto& l : lines) n += l == line;
        return n;
    }

private:
    Jov::EventHooks hooks_;
};

// A parked player truck in the game scene with its hub, the gameplay UI manager and the managers the hub asks;
// bodies keep still, so a trigger placed over the truck is entered at the next physics step.
class CarCollisionTest : public truck_test::TruckFixture {
protected:
    // The managers, the event log and the gameplay UI are set up before the truck is made, and the
    // closing Step gives the new hub a frame before a test body starts.
    CarCollisionTest() {
        engine::Physics::Test::SetIntegration(false);
        GameObject* managers = NewObject("Managers");
        scenes = managers->Add<Jov::JovSceneManager>();
        scenes->currentSceneType = Jov::JovSceneType::GameScene;
        managers->Add<Jov::GameplayManager>();
        characters = managers->Add<Jov::CharacterManager>();
        events = managers->Add<HubEventLog>();
        ui = NewObject("GamePlayCanvas")->Add<Jov::UIManagerGamePlay>();
        // The result and failure screens, so a test sees which end of an event the hub asked for.
        for (auto* screen : {&ui->finishedParent, &ui->failedEventParent}) {
            *screen = NewObject("EventEndScreen");
            (*screen)->SetActive(false);
        }
        // The hub is added while the truck is being configured, next to the reverb zone that the
        // roof test reads back, and its ray mask is limited to the roof layer.
        car = MakeTruck("truck", {.configure = [](Jov::VehicleController& controller) {
                            controller.gameObject().Add<engine::AudioReverbZone>();
                            controller.gameObject().Add<Jov::CarCollision>()->layerToHit =
                                engine::LayerMask::Of(kRoof);
                        }});
        hub = car->Get<Jov::CarCollision>();
        Step();
    }

    // The layer in the hub's layerToHit mask. An object meant to count as a roof must be put on
    // it.
    static constexpr int kRoof = 12;

    // Makes a trigger box centred on the truck, to be met at the next Physics call. Without a
    // parent it becomes a root object; with one, the hub can find the component on the parent
    // while the box itself is what gets touched. An empty tag is kept empty and just names the
    // object "Trigger", for rules that go by component or layer.
    GameObject* Trigger(const std::string& tag, GameObject* parent = nullptr) {
        GameObject* trigger = GameObject::Create(tag.empty() ? "Trigger" : tag, parent);
        if (!parent) trigger->SetParent(nullptr);
        trigger->setTag(tag);
        trigger->transform().setPosition(car->transform().position());
        auto* box = trigger->Add<engine::BoxCollider>();
        box->trigger = true;
        // Reaches 10 units from the truck's position on each side, so the overlap does not hang on
        // exact placement.
        box->size = {20, 20, 20};
        return trigger;
    }
    // With physics steps of 0.02 s, 0.05 s holds at least two of them, so an object moved by hand
    // beforehand is noticed within this call.
    void Physics() { StepSeconds(0.05); }
    // A sprint race past its countdown's "GO!".
    void RunSprintRace() {
        // The finish rule needs both parts: an event of the sprint race type and a race that has
        // started. The free-drive and time-trial cases below leave one or both out.
        auto* race = NewObject("SprintRaceStarter")->Add<Jov::EventProperties>();
        race->eventType = Jov::EventProperties::kSprintRace;
        ui->eventProperties = race;
        ui->raceStarted = true;
    }
    // Moves the trigger 5000 units off instead of destroying it, so that the hub gets an ordinary
    // exit and the same trigger can be used again.
    void Leave(GameObject* trigger) {
        trigger->transform().setPosition({0, 0, 5000});
        Physics();
    }
    // One entry followed by one exit. A trigger the truck is already inside has to be moved off
    // with Leave first, or putting it back in place is no new entry.
    void Pass(GameObject* trigger) {
        trigger->transform().setPosition(car->transform().position());
        Physics();
        Leave(trigger);
    }
    // Forces the ground contact of the two axles separately and lets the physics run, so the hub
    // sees the new state before the caller checks it.
    void Wheels(Contact front, Contact rear) {
        for (auto* wheel : {car->FrontLeftWheelCollider.get(), car->FrontRightWheelCollider.get()})
            engine::WheelCollider::Test::Force(*wheel->wheelCollider, front);
        for (auto* wheel : {car->RearLeftWheelCollider.get(), car->RearRightWheelCollider.get()})
            engine::WheelCollider::Test::Force(*wheel->wheelCollider, rear);
        Physics();
    }

    Jov::JovSceneManager* scenes = nullptr;
    Jov::CharacterManager* characters = nullptr;
    HubEventLog* events = nullptr;
    Jov::UIManagerGamePlay* ui = nullptr;
    Jov::VehicleController* car = nullptr;
    Jov::CarCollision* hub = nullptr;
};

TEST_F(CarCollisionTest, ADiamondIsCollectedStoredAndRemovedAndCashIsPickedUp) {
    GameObject* keeper = NewObject("Diamond");
    keeper->Add<Jov::DiamondKeeper>()->id = "42";
    // A Ref tests false once its object is destroyed, so the pickup can be checked without reading
    // through a dead pointer.
    engine::Ref<GameObject> diamond = Trigger("diamond", keeper);
    engine::Ref<GameObject> cash = Trigger("cash");
    ui->diamondCollectedParent = NewObject("DiamondBanner")->Add<engine::PanelGroup>();
    // Hidden beforehand, so finding it active later shows that the pickup opened it.
    ui->diamondCollectedParent->gameObject().SetActive(false);
    Physics();
    EXPECT_TRUE(ui->diamondCollectedParent->gameObject().activeSelf());
    // The stored key is the word "diamond" followed by the keeper's id, here 42.
    EXPECT_EQ(engine::Prefs::GetInt("diamond42"), 1);
    EXPECT_EQ(ui->cashPlusTotal, 50);
    EXPECT_FALSE(diamond);
    EXPECT_FALSE(cash);
    // The touched child is removed while its parent, which carries the id, stays in the scene.
    EXPECT_TRUE(keeper->activeSelf());
}

TEST_F(CarCollisionTest, AHitchhikerSeesWhetherTheCabAlreadyHoldsAPassenger) {
    auto* panel = NewObject("HitchhikerPanel")->Add<Jov::HitchhikerPanel>();
    panel->passengerPickup = NewObject("PassengerPickup")->Add<engine::PanelGroup>();
    panel->passengerFull = NewObject("PassengerFull")->Add<engine::PanelGroup>();
    // Both panels start transparent, so the first reading can only come from the hitchhiker's
    // trigger.
    panel->passengerPickup->setOpacity(0);
    panel->passengerFull->setOpacity(0);
    GameObject* hitchhiker = Trigger("hitchhiking");
    std::vector<std::string> seen;
    const auto look = [&] {
        StepSeconds(0.3);  // past the pop-up's fade
        // "full" is tested first, so it would win if both panels were showing; the comparisons ask
        // for full opacity, so a half-faded panel reads as not shown.
        seen.push_back(panel->passengerFull->opacity() >= 1     ? "full"
                       : panel->passengerPickup->opacity() >= 1 ? "offer"
                                                                : "none");
    };
    look();
    Leave(hitchhiker);
    look();
    // The first approach runs with no InteriorSystem on the truck at all and must still offer the
    // pickup. The component and its passenger are added just before the second one.
    auto* cab = car->gameObject().Add<Jov::InteriorSystem>();
    cab->tmpHitchPerson = NewObject("SeatedPassenger")->Add<Jov::HitchHikingPerson>();
    hitchhiker->transform().setPosition(car->transform().position());
    look();
    Leave(hitchhiker);
    look();
    EXPECT_EQ(seen, (std::vector<std::string>{"offer", "none", "full", "none"}));
}

TEST_F(CarCollisionTest, ASecondSpeedCameraWithinFiveRealSecondsIsIgnored) {
    GameObject* camera = Trigger("speedCamera");
    camera->Add<Jov::SpeedCameraKeeper>()->requiredSpeed = 70;
    camera->Add<Jov::EventProperties>()->cashReward = 800;
    // A wash station on the same trigger: the block ends the whole entry.
    camera->Add<Jov::TruckWashStation>();
    // The manager measures the truck at every camera it is handed.
    ui->currentSpeed = -1;
    Physics();
    EXPECT_GE(ui->currentSpeed, 0);
    Leave(camera);
    ui->currentSpeed = -1;
    // Comes a few steps of 0.05 s after the first entry, well inside the five seconds.
    Pass(camera);
    EXPECT_EQ(ui->currentSpeed, -1) << "the second camera is ignored";
    EXPECT_EQ(ui->requiredSpeed, 70);
    EXPECT_EQ(ui->currentReward, 800);
    EXPECT_EQ(events->Count("wash"), 1) << "only the first entry reached the later rules";

    engine::Time::setTimeScale(0);  // a capture pauses the game; the block runs on real time
    // Added to the short steps already taken since the first entry, this goes past five real
    // seconds even though scaled time stands still.
    StepSeconds(5);
    engine::Time::setTimeScale(1);
    ui->currentSpeed = -1;
    Pass(camera);
    EXPECT_GE(ui->currentSpeed, 0);
}

TEST_F(CarCollisionTest, ABoughtPropertyGateEndsTheEntryAndAnUnboughtOneIsOffered) {
    ui->propertyBuyPanel = NewObject("PropertyBuyPanel");
    ui->propertyBuyPanel->SetActive(false);
    // The bought gate has to come first. The wash count is never cleared, so it reads 0 after the
    // bought round and 1 after the unbought one; the other way round, the bought round would find
    // the earlier 1.
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought);
        GameObject* trigger = Trigger("propertyBuy");
        auto* gate = trigger->Add<Jov::PropertyGate>();
        gate->IsBought = bought;
        gate->propertyId = "villa";
        gate->propertyPrice = 90000;
        // The wash rule runs after the property rule, so its event tells whether the entry was cut
        // short at the gate.
        trigger->Add<Jov::TruckWashStation>();
        // Starts the round outside any wash area, so that the wash event is free to be raised.
        hub->washArea = false;
        Physics();
        EXPECT_EQ(ui->propertyBuyPanel->activeSelf(), !bought);
        EXPECT_EQ(events->Count("wash"), bought ? 0 : 1);
        EXPECT_EQ(Jov::GameplayManager::Instance->currentPropertyGate.get(), bought ? nullptr : gate);
        if (!bought) {
            EXPECT_EQ(ui->propertyId, "villa");
            EXPECT_EQ(ui->propertyPrice, 90000);
            EXPECT_EQ(hub->washStation.get(), trigger->Get<Jov::TruckWashStation>());
        }
        // A bought gate left the panel closed. Opening it by hand gives the exit something to
        // close in both rounds.
        ui->propertyBuyPanel->SetActive(true);
        Leave(trigger);
        EXPECT_FALSE(ui->propertyBuyPanel->activeSelf()) << "the exit has no bought test";
        // Removes this round's gate and wash station before the next round lays its own over the
        // truck.
        engine::World::Destroy(trigger);
    }
}

TEST_F(CarCollisionTest, OnlyThePassThatPutsThePlayerOnTheFinishListEndsTheRace) {
    RunSprintRace();
    GameObject* finish = Trigger("racingCheckpoint");
    finish->Add<Jov::RacingCheckPoint>()->finishCheckpoint = true;
    // The finish was created on top of the truck. It is moved away before the first physics step,
    // so that the Pass below makes the first entry.
    Leave(finish);
    Pass(finish);
    EXPECT_TRUE(ui->finishedParent->activeSelf());
    // Closed by hand, so that a second award would be seen as the screen opening again.
    ui->finishedParent->SetActive(false);
    Pass(finish);
    // The player's finish ended the race it ran: the second pass is outside one and counts nothing.
    EXPECT_EQ(ui->racingCheckpointNo, 1);
    EXPECT_EQ(ui->finishList.size(), 1u);
    EXPECT_FALSE(ui->finishedParent->activeSelf()) << "driving through the finish again grants nothing";
    EXPECT_FALSE(ui->failedEventParent->activeSelf());
    EXPECT_TRUE(ui->raceFinished);
}

TEST_F(CarCollisionTest, APlayerFinishingBeyondTheBoardsRowsKeepsTheHighlightOnTheLastRow) {
    std::vector<GameObject*> rows;
    // Two rows, at heights 0 and -50, for what will be three finishers.
    for (int i = 0; i < 2; ++i) {
        rows.push_back(NewObject("Row" + std::to_string(i)));
        rows.back()->transform().setPosition({0, float(-50 * i), 0});
        ui->racerPlayerNameTextsFinish.push_back(rows.back()->Add<engine::Text>());
    }
    ui->finishedRaceGreenBackground = NewObject("Highlight");
    // Two racers are already home, so the player is added as the third name, at index 2, where the
    // board has no row.
    ui->finishList = {"Racer A", "Racer B"};
    ui->finishListTimes = {61, 62};
    RunSprintRace();
    GameObject* finish = Trigger("racingCheckpoint");
    finish->Add<Jov::RacingCheckPoint>()->finishCheckpoint = true;
    Physics();
    EXPECT_EQ(ui->finishList.size(), 3u);
    // Third place gets the failure screen, not the finished one.
    EXPECT_TRUE(ui->failedEventParent->activeSelf());
    EXPECT_FALSE(ui->finishedParent->activeSelf());
    // The highlight stops at the last row, index 1 at height -50, instead of reading past the end
    // of the row list.
    EXPECT_EQ(ui->finishedRaceGreenBackground->transform().position(), rows[1]->transform().position());
}

// A finish line met on a free drive, during another street event, or after the race was left ends nothing and
// counts nothing; with no gameplay UI at all the pass is passed over.
TEST_F(CarCollisionTest, AFinishPassOutsideARunningSprintRaceChangesNothing) {
    GameObject* finish = Trigger("racingCheckpoint");
    finish->Add<Jov::RacingCheckPoint>()->finishCheckpoint = true;
    Leave(finish);
    auto* trial = NewObject("TimeTrialStarter")->Add<Jov::EventProperties>();
    trial->eventType = "TimeTrial";
    struct Case {
        const char* when;
        Jov::EventProperties* event;
        bool raceStarted;
    };
    // The time trial has raceStarted set to true, so the event type alone must keep the pass from
    // counting. In the free drive there is no event at all, which the hub must cope with.
    for (const Case c : {Case{"free drive", nullptr, false}, Case{"time trial", trial, true}}) {
        SCOPED_TRACE(c.when);
        ui->eventProperties = c.event;
        ui->raceStarted = c.raceStarted;
        Pass(finish);
        EXPECT_EQ(ui->racingCheckpointNo, 0);
        EXPECT_TRUE(ui->finishList.empty());
        EXPECT_FALSE(ui->raceFinished);
        EXPECT_FALSE(ui->finishedParent->activeSelf() || ui->failedEventParent->activeSelf());
    }
    engine::World::DestroyNow(&ui->gameObject());
    ASSERT_FALSE(Jov::UIManagerGamePlay::Instance);
    // Nothing is left to compare once the UI manager is gone; the pass has to run through without
    // it.
    Pass(finish);
}

TEST_F(CarCollisionTest, InteractiveTriggersRunOnlyRegisteredOperationsOfTheManager) {
    GameObject* zone = Trigger("interactiveTrigger");
    auto* names = zone->Add<Jov::InteractiveTrigger>();
    // The names are looked up among registered operations. This one is registered and takes
    // gravity away; "Quit" is not, so leaving the zone must run nothing and only log a warning.
    names->voidEnterName = "EnterNoGravityZone";
    names->voidExitName = "Quit";
    Physics();
    Leave(zone);
    Step();
    EXPECT_EQ(engine::Physics::gravity(), engine::Vector3::zero());
    // The refused name appears in quotes in the warning, which is what the search goes by.
    EXPECT_EQ(log().Count("\"Quit\"", engine::LogType::Warning), 1);
}

TEST_F(CarCollisionTest, LiftingBothFrontWheelsOverturnsTheTruckOnceUntilAllFourAreDownAgain) {
    Jov::TruckPool spawned;
    spawned.RCC = car;
    // The hub takes its controller from the record sent with the spawn event, so the event has to
    // come before the wheel checks.
    Jov::Events::Spawn::GameTruckSpawned.Call(spawned);
    EXPECT_EQ(hub->rccController.get(), car);
    ui->scorePopupParent = NewObject("ScorePopup");
    // Drops whatever was raised while the truck was set up, so that the list compared below holds
    // the wheel changes alone.
    events->lines.clear();
    Wheels(Contact::Grounded, Contact::Grounded);
    EXPECT_TRUE(hub->grounded);
    EXPECT_TRUE(hub->firstTimeGrounded);
    Wheels(Contact::Grounded, Contact::Airborne);
    EXPECT_TRUE(hub->grounded) << "the rear wheels alone do not count";
    // Lifting the front pair is what counts as leaving the ground. The further physics run after
    // it must not raise "overthrown" a second time.
    Wheels(Contact::Airborne, Contact::Grounded);
    Physics();
    EXPECT_FALSE(hub->grounded);
    // The UI is given the truck's position at take-off as the start of the jump.
    EXPECT_EQ(ui->jumpedPoint, car->transform().position());
    // A landing by way of the front wheels adds no line of its own: from take-off to standing on
    // four wheels there is a single "running".
    Wheels(Contact::Grounded, Contact::Airborne);
    Wheels(Contact::Grounded, Contact::Grounded);
    EXPECT_EQ(events->lines, (std::vector<std::string>{"running", "overthrown", "running"}));
    StepSeconds(2);
    EXPECT_FALSE(ui->scorePopupParent->activeSelf()) << "each landing hides the score pop-up 2 s later";
}

TEST_F(CarCollisionTest, HittingSomethingWhileAJumpScoreShowsMarksTheTruckTouched) {
    ui->scorePopupParent = NewObject("ScorePopup");
    GameObject* wall = NewObject("Wall");
    // Not marked as a trigger, so this goes through the hub's collision handling and not its
    // trigger rules.
    wall->Add<engine::BoxCollider>()->size = {30, 30, 30};
    // The round without a jump goes first, because the test never clears touched between rounds:
    // after the jumping round it would already be true.
    for (const bool jumping : {false, true}) {
        ui->jumpActivated = jumping;
        wall->transform().setPosition(car->transform().position());
        Physics();
        EXPECT_EQ(hub->touched, jumping);
        StepSeconds(2);
        EXPECT_EQ(ui->scorePopupParent->activeSelf(), !jumping) << "the pop-up goes 2 s after the hit";
        Leave(wall);
    }
}

TEST_F(CarCollisionTest, UnderARoofTheRainStopsAndTheReverbComesOnUntilTheNextFrameInTheOpen) {
    auto* environment = NewObject("Environment")->Add<Jov::EnvironmentManagerGame>();
    environment->currentWeatherParticle = NewObject("Rain");
    auto* rain = environment->currentWeatherParticle->Add<engine::ParticleSystem>();
    GameObject* roof = NewObject("Roof");
    roof->Add<engine::BoxCollider>()->size = {30, 2, 30};
    roof->setLayer(kRoof);
    // Hangs the slab 12 units above the truck, clear of its body, so that it is found by looking
    // upwards and not by contact.
    roof->transform().setPosition(car->transform().position() + engine::Vector3{0, 12, 0});
    // A single frame is enough in either direction: the roof is looked for as frames pass, with no
    // enter or exit event needed.
    Step();
    EXPECT_FALSE(rain->emissionEnabled);
    EXPECT_TRUE(car->Get<engine::AudioReverbZone>()->enabled());
    roof->transform().setPosition({0, 0, 5000});
    Step();
    EXPECT_TRUE(rain->emissionEnabled);
    EXPECT_FALSE(car->Get<engine::AudioReverbZone>()->enabled());
}

TEST_F(CarCollisionTest, WhileThePlayerWalksTheParkedTrucksTriggersChangeNothing) {
    GameObject* character = NewObject("Character");
    // An active current character means that the player is on foot, and the hub then leaves the
    // truck's triggers unanswered.
    characters->currentCharacter = character->Add<Jov::CharacterItem>();
    GameObject* police = Trigger("policeCarNear");
    GameObject* keeper = NewObject("Diamond");
    keeper->Add<Jov::DiamondKeeper>()->id = "5";
    engine::Ref<GameObject> diamond = Trigger("diamond", keeper);
    Physics();
    Leave(police);
    EXPECT_EQ(ui->policeCarNearCount, 0);
    // The diamond lay over the truck through those steps and was not collected.
    EXPECT_TRUE(diamond);

    // Switching the character's object off is enough to make the triggers answer again;
    // currentCharacter still points at it.
    character->SetActive(false);
    // The police trigger was moved away above, so bringing it back gives a new entry, which is now
    // counted, and its exit takes the count down to 0 again.
    police->transform().setPosition(car->transform().position());
    Physics();
    EXPECT_EQ(ui->policeCarNearCount, 1);
    Leave(police);
    EXPECT_EQ(ui->policeCarNearCount, 0);
}

TEST_F(CarCollisionTest, GarageTriggersAnswerOnlyWithThePlayerInTheTruckOrInTheMenuScene) {
    GameObject* garageObject = NewObject("Garage");
    auto* garage = garageObject->Add<Jov::GarageController>();
    // Has no tag and is known by its layer; the other trigger carries the two-light tag on the
    // same layer. The controller sits on their shared parent.
    GameObject* entry = Trigger("", garageObject);
    entry->setLayer(Jov::GarageController::kTriggerLayer);
    GameObject* twoLight = Trigger(Jov::GarageController::kTwoLightTag, garageObject);
    twoLight->setLayer(Jov::GarageController::kTriggerLayer);
    Leave(entry);
    Leave(twoLight);
    struct Case {
        Jov::JovSceneType scene;
        bool inTruck;
        bool answers;
    };
    // In the game scene the answer depends on the player being in the truck; in the menu scene it
    // comes even after ExitedTruck.
    for (const Case c : {Case{Jov::JovSceneType::GameScene, false, false}, Case{Jov::JovSceneType::GameScene, true, true},
                         Case{Jov::JovSceneType::MenuScene, false, true}}) {
        // Puts the scene's number in the tens and the truck flag in the units, so a failed case
        // can be told from the trace.
        SCOPED_TRACE(static_cast<int>(c.scene) * 10 + c.inTruck);
        events->lines.clear();
        scenes->currentSceneType = c.scene;
        (c.inTruck ? Jov::Events::GamePlay::EnteredTruck : Jov::Events::GamePlay::ExitedTruck).Call();
        Pass(entry);
        Pass(twoLight);
        // The two-light trigger is also on the garage layer, yet it must raise its own pair of
        // events and no second "garage in" and "garage out".
        EXPECT_EQ(events->lines, c.answers ? (std::vector<std::string>{"garage in", "garage out", "two-light in",
                                                                         "two-light out"})
                                           : std::vector<std::string>{});
    }
    EXPECT_EQ(events->garages.front(), garage);
}

// A prop the truck breaks leaves its broken copy in its place with the prop's canvases moved into it; a prop
// without a broken copy of its own keeps its canvases and goes with them, whatever prop broke before it.
TEST_F(CarCollisionTest, EachBrokenPropMovesItsCanvasesIntoItsOwnBrokenCopyOnly) {
    GameObject* brokenTemplate = NewObject("BrokenSign");
    brokenTemplate->SetActive(false);
    engine::Ref<GameObject> trigger;
    // Lays a breakable prop over the truck and returns the canvas label below it. The prop goes
    // into the outer trigger variable, so the test can see afterwards that it was destroyed.
    const auto prop = [&](const std::string& name, bool withCopy) {
        trigger = Trigger("");
        auto* destructible = trigger->Add<Jov::DestructibleProp>();
        if (withCopy) destructible->objectToInstantiate = brokenTemplate;
        GameObject* label = GameObject::Create(name + "Label", trigger.get());
        label->Add<engine::Canvas>();
        return label;
    };
    GameObject* firstLabel = prop("First", true);
    Physics();
    ASSERT_TRUE(hub->g);
    // Kept apart because hub->g is replaced when the next prop breaks, while the first copy is
    // still needed for the last check.
    GameObject* firstCopy = hub->g.get();
    EXPECT_EQ(firstLabel->parent(), firstCopy);
    EXPECT_FALSE(trigger) << "the prop itself is gone";

    // This label is expected to die with its prop, hence a Ref; the first one survives inside the
    // broken copy.
    engine::Ref<GameObject> secondLabel = prop("Second", false);
    Physics();
    EXPECT_FALSE(trigger);
    EXPECT_FALSE(hub->g) << "no copy of its own";
    EXPECT_FALSE(secondLabel) << "its canvas went with it";
    std::vector<GameObject*> inFirstCopy;
    // Looks through the first copy for canvases: a second entry would mean that the later prop's
    // label was moved into the wrong copy.
    for (engine::Canvas* canvas : firstCopy->FindAllBelow<engine::Canvas>(true)) inFirstCopy.push_back(&canvas->gameObject());
    EXPECT_EQ(inFirstCopy, (std::vector<GameObject*>{firstLabel}));
}

// The hub's rules, each driven as the truck meets what it answers: a trigger entered (and left), or the event
// or call that asks for it.
TEST_F(CarCollisionTest, EachRuleOfTheHubAnswersItsOwnTrigger) {
    auto* spawner = NewObject("Spawner")->Add<Jov::SpawnManager>();
    // Makes the test truck the spawner's current one, which ChangePositionOfTruck goes by further
    // down.
    spawner->currentTruckPool->RCC = car;
    auto* environment = NewObject("Environment")->Add<Jov::EnvironmentManagerGame>();
    Step();

    {
        SCOPED_TRACE("the tunnel");
        GameObject* content = NewObject("TunnelContent");
        GameObject* enable = Trigger(Jov::EnableDisableTunnel::kEnableTag);
        enable->Add<Jov::EnableDisableTunnel>()->tunnelParent = content;
        GameObject* disable = Trigger(Jov::EnableDisableTunnel::kDisableTag);
        disable->Add<Jov::EnableDisableTunnel>()->tunnelParent = content;
        // Both triggers are moved away before any step, so the first check sees the content as the
        // components left it, with no trigger met.
        for (GameObject* trigger : {enable, disable}) trigger->transform().setPosition({0, 0, 5000});
        Physics();
        EXPECT_FALSE(content->activeSelf()) << "hidden from the start";
        Pass(enable);
        EXPECT_TRUE(content->activeSelf());
        Pass(disable);
        EXPECT_FALSE(content->activeSelf());
    }
    {
        SCOPED_TRACE("breaking a prop");
        GameObject* brokenTemplate = NewObject("BrokenPost");
        brokenTemplate->SetActive(false);
        // Gives the environment an object for each shared lamp, so that breaking the post has
        // something to switch off. The first and the last are checked below.
        for (auto* lamp : {&environment->spotSingleLight, &environment->spotDoubleLight,
                           &environment->spotDoubleSecLight, &environment->spotSingleSmallLight,
                           &environment->spotHighBeamLight})
            *lamp = NewObject("SharedSpot");
        engine::Ref<GameObject> post = Trigger("");
        // A scale other than 1 shows that the broken copy takes over the prop's size; the position
        // is read now because the prop is gone after the step.
        post->transform().setLocalScale({2, 2, 2});
        post->Add<Jov::DestructibleProp>()->objectToInstantiate = brokenTemplate;
        const engine::Vector3 at = post->transform().position();
        Physics();
        EXPECT_FALSE(post) << "the prop is gone";
        ASSERT_TRUE(hub->g);
        EXPECT_EQ(hub->g->transform().position(), at);
        EXPECT_EQ(hub->g->transform().localScale(), (engine::Vector3{2, 2, 2}));
        EXPECT_FALSE(environment->spotSingleLight->activeSelf());
        EXPECT_FALSE(environment->spotHighBeamLight->activeSelf());
    }
    {
        SCOPED_TRACE("the far-light swap");
        struct Case {
            const char* name;
            bool night;
            MAVO3::Server::Domain::Models::QualityType quality;
            bool swaps;
        };
        using Q = MAVO3::Server::Domain::Models::QualityType;
        // The swap needs night and a quality above low. The second and third case each take away
        // one of the two.
        for (const Case& c : {Case{"at night", true, Q::Normal, true}, Case{"by day", false, Q::Normal, false},
                              Case{"at low quality", true, Q::Low, false}}) {
            environment->isNight = c.night;
            hub->qualitySettings = c.quality;
            GameObject* trigger = Trigger("lightFar");
            auto* spot = trigger->Add<Jov::SpotLights>();
            spot->groundMesh = NewObject("GroundPatch");
            spot->lightFar = NewObject("FarBeam");
            spot->lightFar->SetActive(false);
            Physics();
            EXPECT_EQ(spot->groundMesh->activeSelf(), !c.swaps) << c.name;
            EXPECT_EQ(spot->lightFar->activeSelf(), c.swaps) << c.name;
            Leave(trigger);
            // Leaving restores the near view in every case, including those where the entry
            // swapped nothing.
            EXPECT_TRUE(spot->groundMesh->activeSelf()) << c.name;
            EXPECT_FALSE(spot->lightFar->activeSelf()) << c.name;
        }
    }
    {
        SCOPED_TRACE("entering a rest area twice");
        // Without this the garage rule would stay silent in the game scene, and its event is the
        // sign here that an entry ran on past the rest-area rule.
        hub->truckEntered = true;
        events->lines.clear();
        // A rest area inside a garage's trigger layer: the garage rule runs after the rest area's.
        GameObject* rest = Trigger("restArea");
        rest->setLayer(Jov::GarageController::kTriggerLayer);
        Physics();
        EXPECT_EQ(&hub->tmpCol->gameObject(), rest);
        EXPECT_EQ(events->Count("garage in"), 1);
        // Met again while it is still the one kept: the entry stops there.
        hub->OnTriggerEnter(*rest->Get<engine::BoxCollider>());
        EXPECT_EQ(events->Count("garage in"), 1);
        EXPECT_EQ(&hub->tmpCol->gameObject(), rest);
        Leave(rest);
        // Leaving forgets the kept collider.
        EXPECT_FALSE(hub->tmpCol);
        hub->truckEntered = false;
    }
    {
        SCOPED_TRACE("ChangePositionOfTruck");
        hub->toPositionX = 12;
        hub->toPositionY = 3;
        hub->toPositionZ = -40;
        hub->ChangePositionOfTruck();
        EXPECT_EQ(car->transform().position(), (engine::Vector3{12, 3, -40}));
        // With the spawner's record emptied, the new x of 99 must not be applied; the truck stays
        // at 12 and the record is filled again for the blocks below.
        spawner->currentTruckPool->RCC = nullptr;
        hub->toPositionX = 99;
        hub->ChangePositionOfTruck();
        EXPECT_EQ(car->transform().position(), (engine::Vector3{12, 3, -40})) << "no current truck, nothing moves";
        spawner->currentTruckPool->RCC = car;
    }
    {
        SCOPED_TRACE("the character-spawned handler");
        GameObject* walker = NewObject("Character");
        walker->transform().setPosition({30, 0, 8});
        Jov::CharacterPool character("character_0", walker->Add<Jov::CharacterItem>());
        Jov::Events::Spawn::GameCharacterSpawnedDesperaced.Call(character);
        EXPECT_EQ(hub->characterTransform.get(), &walker->transform());
        // The truck is still the spawner's current one, and it is carried over to (30, 0, 8),
        // where the character stands.
        EXPECT_EQ(car->transform().position(), (engine::Vector3{30, 0, 8})) << "the truck goes to the character";
        Jov::CharacterPool none;
        Jov::Events::Spawn::GameCharacterSpawnedDesperaced.Call(none);
        EXPECT_EQ(hub->characterTransform.get(), &walker->transform()) << "a record without a character is passed over";
    }
    {
        SCOPED_TRACE("the garage trigger");
        Jov::GameplayManager::Instance->FreezeTruck();
        // Confirms that the truck really was frozen; otherwise finding it free after the pass
        // would say nothing about the garage.
        ASSERT_TRUE(car->rigid->kinematic);
        Pass(Trigger("garage"));
        EXPECT_FALSE(car->rigid->kinematic) << "the garage lets the truck go";
        EXPECT_EQ(car->rigid->constraints, engine::kFreezeNone);
    }
}

TEST_F(CarCollisionTest, APedestrianWithNoCashTemplateDropsNothingAndSaysSoOnce) {
    // During a chase each pedestrian's death adds its heat at once, so the heat tells how often one died.
    ui->policeChase = true;
    // Kills one pedestrian without the truck, to learn how much heat a single death adds.
    NewObject("Bystander")->Add<Jov::DestructibleProp>()->CitizenDead();
    const double heatPerPedestrian = ui->policeLevel;
    ASSERT_GT(heatPerPedestrian, 0);
    for (int i = 0; i < 2; ++i) {
        engine::Ref<GameObject> pedestrian = Trigger("citizen");
        pedestrian->Add<Jov::DestructibleProp>();
        Physics();
        // The bystander already added one share, so the total is two shares after the first
        // pedestrian and three after the second. A pedestrian counted twice would overshoot.
        EXPECT_DOUBLE_EQ(ui->policeLevel, heatPerPedestrian * (i + 2)) << "one death per pedestrian run over";
        Step();
        EXPECT_FALSE(pedestrian);
    }
    // One message in the whole log, although several pedestrians died without a template.
    EXPECT_EQ(log().Count("CashPrefabs/"), 1);
}

TEST_F(CarCollisionTest, TheWashEventNamesItsStationOncePerTruck) {
    GameObject* first = Trigger("");
    auto* station = first->Add<Jov::TruckWashStation>();
    GameObject* second = Trigger("");
    second->Add<Jov::TruckWashStation>();
    Physics();
    EXPECT_EQ(events->Count("wash"), 1);
    // Both stations are met in the same run of steps and neither is bound to come first, so either
    // is accepted.
    EXPECT_TRUE(hub->washStation.get() == station || hub->washStation.get() == second->Get<Jov::TruckWashStation>());
    // Remembers which one was taken, since meeting the second station again must neither raise the
    // event nor change the choice.
    const auto* found = hub->washStation.get();
    Leave(first);
    Leave(second);
    Pass(second);
    EXPECT_EQ(events->Count("wash"), 1);
    EXPECT_EQ(hub->washStation.get(), found);
}

}  // namespace
