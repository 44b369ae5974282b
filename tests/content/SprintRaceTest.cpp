/*
 * Puts the gameplay UI manager through its street events: the sprint race with its grid, standings
 * and clock, the speed camera and the jump-X ramp. The fixture builds their screens and registers
 * templates for the course and four cars, and Event() makes the event object the manager works
 * from. Grid slots are drawn at random, so a case first looks for a seed that gives the slot it
 * wants. Most cases set the manager's fields and call a single step instead of playing a whole
 * event. The time scale and the speed unit are shared by all cases and have to be put back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gameplay/CheckPointKeeper.h"
#include "gameplay/EventProperties.h"
#include "gameplay/RacingAI.h"
#include "content/scenes/GameSceneChaseAndRaceScreens.h"
#include "content/scenes/GameSceneStreetEvents.h"
#include "content/support/GamePlayFamilyFixture.h"
#include "engine/ui/Button.h"
#include "support/Tap.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace sprint_race_test {

using engine::GameObject;
using testing_support::Tap;
using engine::Vector3;
using Ui = Jov::UIManagerGamePlay;

// The manager with the street events' and the race's screens as the game scene builds them (the capture,
// too-slow and jump-X screens, the standings rows), in a street event, and the race's templates: a course of 12
// checkpoints and opponents "car_a" .. "car_d" of level 1.
class SprintRaceTest : public gameplay_testing::GamePlayFamilyFixture {
protected:
    SprintRaceTest() {
        content::RegisterChaseAndRaceAssets();
        content::BuildStreetEventScreens(*ui, canvas);
        content::BuildSprintRaceScreens(*ui, canvas);
        // A finish ends the event mode.
        ui->eventMode = true;
        // The flash is switched on each time it plays and never off: it starts off here, so a check sees whether it
        // played.
        ui->flashEvent->SetActive(false);
        // The path must be the one the manager asks for when event "1" starts at level 1, the
        // values Event() fills in.
        engine::BuiltIn::RegisterTemplate("Events/1/SprintRaces/1_SprintRace", [] {
            GameObject* course = GameObject::Create("SprintCourse");
            auto* keeper = course->Add<Jov::CheckPointKeeper>();
            // Twelve checkpoints, which is also the number each opponent is expected to have been
            // given to follow.
            for (int i = 0; i < 12; ++i) keeper->checkpoints.push_back(GameObject::Create("Checkpoint", course));
            return course;
        });
        for (const char* car : {"car_a", "car_b", "car_c", "car_d"})
            engine::BuiltIn::RegisterTemplate(std::string("Misc/RacingCars/Level1/") + car, [car] {
                GameObject* racer = GameObject::Create(car);
                racer->Add<Jov::RacingAI>();
                return racer;
            });
        // One step lets what was just built start up before a case touches it.
        Step();
    }
    // The time scale is global, and some cases set it to 0. Resetting it here also covers a case
    // that an assertion ended early.
    ~SprintRaceTest() override { engine::Time::setTimeScale(1); }

    // A street event's object of that kind where the truck meets it, handed to the manager as the hub does.
    Jov::EventProperties* Event(const std::string& kind, Vector3 at = {}) {
        GameObject* object = NewObject(kind);
        object->transform().setPosition(at);
        auto* event = object->Add<Jov::EventProperties>();
        event->eventType = kind;
        event->eventNo = "1";
        event->EventLevel = 1;
        // The amount the captured-speed screen is expected to show.
        event->cashReward = 500;
        ui->eventProperties = event;
        return event;
    }

    // The seed whose draws give the opponents' colours and then the grid slot `slot`.
    static std::uint64_t SeedForSlot(int slot, int colours) {
        // Tries seeds from 1 upwards until the draws fit. There is no upper limit, so the slot
        // must be one the last draw can give, 0 to 4 as used here.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            // Uses up one colour draw per opponent with the same range the race uses. The count,
            // the range and the order of the draws must match StartSprintRace, or the next draw is
            // not the one that picks the slot.
            for (int k = 0; k < Ui::kRacerCount; ++k) engine::Random::Int(0, colours);
            if (engine::Random::Int(0, Ui::kRacerCount + 1) == slot) return seed;
        }
    }

    // In the order of the opponents' names and cars. An opponent that was not created comes back
    // as null.
    std::vector<GameObject*> Racers() const {
        return {ui->racingCar1.get(), ui->racingCar2.get(), ui->racingCar3.get(), ui->racingCar4.get()};
    }
};

TEST_F(SprintRaceTest, TheTruckAndTheFourOpponentsTakeTheGridSlotsOffsetsAlongTheStartersRight) {
    // Twenty entries, to match the 20 passed to SeedForSlot below. They are all the same colour,
    // so which one is drawn makes no difference.
    ui->randomColorList.assign(20, engine::Color::red());
    struct Case {
        int slot;
        Vector3 truck;
        // Without the truck the opponents stand at 4, -4, -8 and 8, with 0 free. The truck takes
        // the place its slot names, and the opponent displaced moves to 0: in slot 3 the truck
        // stands at -8 and the third opponent at 0. In slot 2 the truck takes the free place and
        // nobody moves.
        std::vector<Vector3> racers;
    };
    for (const Case& c : {Case{0, {4, 0, 0}, {{0, 0, 0}, {-4, 0, 0}, {-8, 0, 0}, {8, 0, 0}}},
                          Case{1, {-4, 0, 0}, {{4, 0, 0}, {0, 0, 0}, {-8, 0, 0}, {8, 0, 0}}},
                          Case{2, {0, 0, 0}, {{4, 0, 0}, {-4, 0, 0}, {-8, 0, 0}, {8, 0, 0}}},
                          Case{3, {-8, 0, 0}, {{4, 0, 0}, {-4, 0, 0}, {0, 0, 0}, {8, 0, 0}}},
                          Case{4, {8, 0, 0}, {{4, 0, 0}, {-4, 0, 0}, {-8, 0, 0}, {0, 0, 0}}}}) {
        SCOPED_TRACE(c.slot);
        Jov::EventProperties* event = Event(Jov::EventProperties::kSprintRace);
        event->racerCars = {"car_a", "car_b", "car_c", "car_d"};
        event->racerNames = {"Ann", "Bo", "Cy", "Di"};
        // Seeded right before the start, so that no other draw comes between the seed and the
        // race's own.
        engine::Random::Seed(SeedForSlot(c.slot, 20));
        ui->StartRoutine(ui->StartSprintRace());
        // Enough for the grid to be set, but still within the start camera, when the truck cannot
        // be driven and the gameplay screen is hidden.
        StepSeconds(1.1);
        EXPECT_EQ(truck->transform().position(), c.truck);
        const auto racers = Racers();
        for (int k = 0; k < Ui::kRacerCount; ++k) {
            ASSERT_TRUE(racers[k]);
            EXPECT_EQ(racers[k]->transform().position(), c.racers[k]) << "opponent " << k + 1;
        }
        const auto* ai = racers[0]->Get<Jov::RacingAI>();
        EXPECT_EQ(ai->carPlayerName, "Ann");
        EXPECT_EQ(ai->followCheckpoints.size(), 12u);
        EXPECT_FALSE(truck->canControl);
        EXPECT_FALSE(ui->gameplayParent->activeSelf()) << "the start camera runs";
        EXPECT_EQ(ui->racerPlayerNameTexts[0]->text(), "-");
        // The start sequence ends within this time and the gameplay screen returns.
        StepSeconds(8);
        EXPECT_TRUE(ui->gameplayParent->activeSelf());
        for (GameObject* racer : racers) engine::World::Destroy(racer);
        engine::World::Destroy(&event->gameObject());
        // Destroy takes effect with the step, so the next round begins with the old racers and the
        // event gone.
        Step();
    }
}

TEST_F(SprintRaceTest, ShortRacerContentIsReportedAndTheRaceStartsWithTheRacersThereAre) {
    ui->randomColorList.assign(12, engine::Color::red());
    Jov::EventProperties* event = Event(Jov::EventProperties::kSprintRace);
    event->racerCars = {"car_a", "car_b", "car_c"};
    event->racerNames = {"Ann", "Bo", "Cy"};
    // Twenty seeds, so the short lists are tried under varying draws and not just one. Each start
    // must report the problem once, which gives the 20 lines counted at the end.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        ui->StartRoutine(ui->StartSprintRace());
        StepSeconds(1.1);
        ASSERT_TRUE(ui->racingCar3);
        // With three cars and three names the fourth opponent is left out and its pointer stays
        // null, which is why the clean-up below checks each one.
        EXPECT_FALSE(ui->racingCar4);
        for (GameObject* racer : Racers())
            if (racer) engine::World::Destroy(racer);
        Step();
    }
    EXPECT_EQ(log().Count("StartSprintRace: content error: 3 racer cars, 3 racer names, 12 colours"), 20);
}

TEST_F(SprintRaceTest, ArrivalsFillTheStandingsInOrderAndThePlayerWinsOnlyByArrivingFirst) {
    Jov::PlayFabManager::Instance->pfAuthentication.DisplayName = "Rex";
    ui->ClearFinishTexts();
    // Stands in for a race already run: the player's arrival is expected to be stamped with this
    // time.
    ui->raceTime = 75.25f;
    ui->RacerArrivedAtFinish("Ann", 70.5f, 10);
    EXPECT_TRUE(ui->finishList.empty()) << "ten checkpoints followed are not enough";
    // Eleven of the twelve checkpoints are enough to be counted as arrived.
    ui->RacerArrivedAtFinish("Ann", 70.5f, 11);
    // A second arrival of the same opponent, and of the player below, adds no entry. Five calls in
    // all leave two names in the list.
    ui->RacerArrivedAtFinish("Ann", 71, 12);
    ui->PlayerArrivedAtFinish();
    ui->PlayerArrivedAtFinish();
    EXPECT_EQ(ui->finishList.size(), 2u);
    EXPECT_TRUE(ui->failedEventParent->activeSelf()) << "second is a loss";
    EXPECT_TRUE(ui->eventMode) << "no finish";
    EXPECT_TRUE(ui->raceFinished);
    EXPECT_EQ(ui->racerPlayerNameTextsFinish[0]->text(), "Ann");
    // Minutes, seconds and hundredths: 70.5 seconds are 1 minute, 10 seconds and 50 hundredths.
    EXPECT_EQ(ui->racerTimesTextsFinish[0]->text(), "01:10:50");
    EXPECT_EQ(ui->racerPlayerNameTexts[1]->text(), "Rex");
    EXPECT_EQ(ui->racerTimesTextsFinish[1]->text(), "01:15:25");
    EXPECT_EQ(ui->racerPlayerNameTexts[2]->text(), "-");
    // The green bar marks the player's own row, here the second one, by taking its position.
    EXPECT_EQ(ui->finishedRaceGreenBackground->transform().position(),
              ui->racerPlayerNameTextsFinish[1]->transform().position());
}

TEST_F(SprintRaceTest, AnOpponentNamedLikeThePlayerNeitherHidesTheArrivalNorMarksItUpTheBoard) {
    // The name is the same as the opponent's and also holds rich-text tags, so one string tests
    // both the matching by name and the display.
    const std::string player = "<color=#FF0000>Rex</color>";
    Jov::PlayFabManager::Instance->pfAuthentication.DisplayName = player;
    ui->RacerArrivedAtFinish(player, 60, 11);
    ui->PlayerArrivedAtFinish();
    // Both arrivals are listed although the names are equal, so the check against arriving twice
    // must not take the opponent's entry for the player's.
    EXPECT_EQ(ui->finishList, (std::vector<std::string>{player, player}));
    EXPECT_TRUE(ui->failedEventParent->activeSelf()) << "the player came second";
    // The cast relies on the row having been built as rich text; the shown text is then what is
    // left after tags are handled.
    const auto* row = static_cast<const engine::RichText*>(ui->racerPlayerNameTextsFinish[1].get());
    EXPECT_EQ(row->ShownText(), player) << "the name shows as written";
}

TEST_F(SprintRaceTest, TheRaceClockRunsFromGoUntilThePlayerFinishes) {
    // Minutes are not carried over into hours: 3600.5 seconds read 60:00:50.
    for (const auto& [seconds, text] : {std::pair{75.25f, "01:15:25"}, std::pair{0.f, "00:00:00"},
                                        std::pair{3600.5f, "60:00:50"}})
        EXPECT_EQ(Ui::RaceTimeText(seconds), text);
    // The clock is started by its flag alone, without a grid or opponents.
    ui->raceStarted = true;
    StepSeconds(2);
    EXPECT_NEAR(ui->raceTime, 2, 0.02);
    ui->PlayerArrivedAtFinish();
    // Kept to compare exactly: one more second of steps must not move the clock at all once the
    // player is in.
    const float atFinish = ui->raceTime;
    StepSeconds(1);
    EXPECT_EQ(ui->raceTime, atFinish);
    EXPECT_EQ(ui->sprintRaceTimerLabel->text(), Ui::RaceTimeText(atFinish));
}

TEST_F(SprintRaceTest, ASpeedCameraCapturesFromItsRequiredSpeedAndWarnsFromThirtyKmh) {
    struct Case {
        float required, speed;
        bool captured, tooSlow;
    };
    // The edges are 60 and 30 for a required 60: 60 captures, 59.9 and 30 are too slow, and 29.9
    // does nothing at all.
    for (const Case& c : {Case{60, 60, true, false}, Case{60, 29.9f, false, false}, Case{60, 30, false, true},
                          Case{60, 59.9f, false, true}}) {
        SCOPED_TRACE(c.speed);
        // Each round starts at normal speed, whatever the round before left behind.
        engine::Time::setTimeScale(1);
        Jov::EventProperties* event = Event("SpeedCamera", {0, 0, 50});
        ui->requiredSpeed = c.required;
        truck->speed = c.speed;
        ui->SpeedCamera(&event->gameObject());
        // A capture stops the game's time at once; a speed that is too slow lets it run on.
        EXPECT_EQ(engine::Time::timeScale(), c.captured ? 0 : 1);
        EXPECT_EQ(ui->speedCapturedParent->gameObject().activeSelf(), c.captured);
        EXPECT_EQ(ui->tooSlowParent->gameObject().activeSelf(), c.tooSlow);
        EXPECT_EQ(ui->flashEvent->activeSelf(), c.captured || c.tooSlow);
        // The event object is destroyed with the step, after which the manager's pointer to it
        // reads null.
        Step();
        EXPECT_EQ(ui->eventProperties.get() == nullptr, c.captured) << "a capture finishes this camera's level";
        if (c.captured) {
            EXPECT_EQ(ui->speedCamCapturedCashLabel->text(), "500");
            StepSeconds(3);
            EXPECT_EQ(engine::Time::timeScale(), 0) << "held until the continue button";
            ASSERT_TRUE(Tap(ui->speedCapturedParent->gameObject().ChildNamed("ContinueSpeedCapturedButton")->Get<engine::Button>()));
            EXPECT_EQ(engine::Time::timeScale(), 1);
            EXPECT_TRUE(ui->gameplayParent->activeSelf());
            EXPECT_FALSE(ui->speedCapturedParent->gameObject().activeSelf());
            // The continue button, not the capture, is followed by the ad request. One round in
            // the table captures, so the total stays 1.
            EXPECT_EQ(mediation->interstitialRequests, 1);
        }
        if (c.tooSlow) {
            StepSeconds(6);
            EXPECT_FALSE(ui->tooSlowParent->gameObject().activeSelf()) << "the notice goes by itself";
        }
        ui->flashEvent->SetActive(false);
        // After a capture the event is already gone; in the other rounds it has to be removed here
        // so the next one starts with its own.
        if (ui->eventProperties) engine::World::Destroy(&ui->eventProperties->gameObject());
        Step();
    }
}

TEST_F(SprintRaceTest, SpeedsShowInTheChosenUnitRoundedAsEachScreenRoundsThem) {
    Ui::currentUnitName = "MPH";
    // The captured speed is rounded up: 100.2 times 0.62 is 62.124 and shows 63.
    EXPECT_EQ(Ui::CapturedSpeedText(100.2f, 0.62f), "63 MPH");
    EXPECT_EQ(Ui::RequiredSpeedText(100, 0.62f), "62 MPH");
    // The speed that was too slow is rounded down: 80.9 times 0.62 is 50.158 and shows 50. In the
    // same way 59.9 shows 59, so a miss against 60 does not read as 60.
    EXPECT_EQ(Ui::TooSlowSpeedText(80.9f, 0.62f), "50 MPH");
    Ui::currentUnitName = "KMH";
    EXPECT_EQ(Ui::CapturedSpeedText(60.1f, 1), "61 KMH");
    EXPECT_EQ(Ui::TooSlowSpeedText(59.9f, 1), "59 KMH");

    // The same numbers again, now through the camera itself, to see that the screen's labels use
    // the multiplier and the unit.
    ui->mileMultiplier = 0.62f;
    Ui::currentUnitName = "MPH";
    Jov::EventProperties* event = Event("SpeedCamera");
    ui->requiredSpeed = 100;
    truck->speed = 80.9f;
    ui->SpeedCamera(&event->gameObject());
    EXPECT_EQ(ui->tooSlowRequiredSpeedLabel->text(), "62 MPH");
    EXPECT_EQ(ui->tooSlowCapturedSpeedLabel->text(), "50 MPH");
    // The unit is static and would carry over into later cases.
    Ui::currentUnitName = "KMH";
}

TEST_F(SprintRaceTest, AJumpXRampOpensItsWindowFromTwentyKmhForOneAndAHalfRealSecondsAndJudgesTheLanding) {
    truck->speed = 19.9f;
    // Just under 20 the ramp does nothing, not even the flash.
    ui->JumpX();
    EXPECT_FALSE(ui->jumpXActivated);
    EXPECT_FALSE(ui->flashEvent->activeSelf());

    truck->speed = 20;
    engine::Time::setTimeScale(0);  // the window counts real time
    ui->JumpX();
    EXPECT_TRUE(ui->jumpXActivated);
    // 1.4 seconds is inside the window and the 0.2 after it passes 1.5, so the end is pinned
    // between the two.
    StepSeconds(1.4);
    EXPECT_TRUE(ui->jumpXActivated);
    StepSeconds(0.2);
    EXPECT_FALSE(ui->jumpXActivated) << "a jump starting now is an ordinary jump";
    engine::Time::setTimeScale(1);

    ui->requiredMeter = 20;
    // Set by hand, in place of a real take-off within the window.
    ui->jumpXStarted = true;
    // The distance must be beaten, while the speed camera accepts an equal speed: 20 of 20 fails
    // here and 20.1 succeeds.
    ui->JumpXLanded(20);
    EXPECT_FALSE(ui->jumpXStarted);
    EXPECT_TRUE(ui->jumpXFailedParent->gameObject().activeSelf()) << "exactly the distance is not enough";
    EXPECT_TRUE(ui->eventMode) << "no finish";
    StepSeconds(5.1);
    EXPECT_FALSE(ui->jumpXFailedParent->gameObject().activeSelf());
    ui->JumpXLanded(20.1f);
    // A finish is what switches the event mode off, so the flag tells success from failure, where
    // it stayed on.
    EXPECT_FALSE(ui->eventMode) << "finished";
    EXPECT_FALSE(ui->jumpXFailedParent->gameObject().activeSelf());
}

}  // namespace sprint_race_test
