/*
 * Runs police chases against the game-play UI manager and checks what each one leaves behind. The
 * fixture builds the chase screens and registers bare chaser templates; a test then starts a chase
 * through a hit, a nearby police car or a direct call, sets counters such as the near count or the
 * heat by hand, and steps frames. Results are read from the manager's fields, from the names of
 * the scene's root objects and from the recorded backend calls. Time matters throughout: some
 * limits count frames and others count seconds, so the number of steps before a check is part of
 * the check.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/DestructibleProp.h"
#include "gameplay/PoliceZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "content/scenes/GameSceneChaseAndRaceScreens.h"
#include "content/support/GamePlayFamilyFixture.h"
#include "support/Tap.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/MapOpenKeeper.h"

namespace police_chase_test {

using engine::GameObject;
using testing_support::Tap;
using engine::PanelGroup;
using engine::Vector3;
using Ui = Jov::UIManagerGamePlay;

// The manager with the chase's screens as the game scene builds them, and chaser templates of its own.
class PoliceChaseTest : public gameplay_testing::GamePlayFamilyFixture {
protected:
    // The templates are plain objects that carry just their name, so a spawned chaser does not
    // drive or report itself near, and tests set those counters themselves. The lambda copies the
    // pointer, which stays valid after the loop because it points to a string literal.
    PoliceChaseTest() {
        content::RegisterChaseAndRaceAssets();
        for (const char* kind : {"Misc/PoliceChaseAI", "Misc/PoliceChaseAI_Fast", "Misc/PoliceChaseAI_SUV",
                                 "Misc/FollowTargetPolice", "Misc/PoliceSUVSpawner"})
            engine::BuiltIn::RegisterTemplate(kind, [kind] { return GameObject::Create(kind); });
        content::BuildPoliceChaseScreens(*ui, canvas, NewObject("PoliceStation"));
        Step();
    }

    // A parked police car with its 70 m zone as a child, announced to the manager.
    GameObject* ParkedPoliceCar(Vector3 at) {
        // The manager is handed the zone, not the car. The zone has to be a child of the car,
        // because the car is what gets moved when a chaser takes its place.
        GameObject* car = NewObject("ParkedPolice");
        car->transform().setPosition(at);
        GameObject* zone = GameObject::Create("PoliceZone", car);
        ui->PoliceCarZoneEntered(zone);
        return car;
    }

    // Matches the exact name among the root objects of the active scene. Something parented
    // elsewhere, like the follow target under the truck, is not counted.
    int Chasers(const char* kind = "Misc/PoliceChaseAI") const {
        int n = 0;
        for (const GameObject* root : engine::Scenes::Active()->RootObjects()) n += root->name() == kind;
        return n;
    }
};

TEST_F(PoliceChaseTest, AHitStartsAChaseOnlyWithParkedPoliceNearAndNoStreetEventAndEveryHitAddsHeat) {
    ui->HitCitizen();
    EXPECT_FALSE(ui->policeChase) << "no police car near";

    GameObject* parked = ParkedPoliceCar({10, 0, 20});
    ui->eventMode = true;
    ui->HitCitizen();
    EXPECT_FALSE(ui->policeChase) << "a street event is running";
    EXPECT_EQ(Chasers(), 0);

    // Two hits have been refused by now. The level of 5 after this third one, rather than 15,
    // shows that refused hits leave no heat behind.
    ui->eventMode = false;
    ui->HitCitizen();
    ASSERT_TRUE(ui->policeChase);
    EXPECT_EQ(ui->policeLevel, 5) << "the first hit already heats the chase";
    EXPECT_EQ(Chasers(), 1) << "the parked car's chaser takes its place";
    // The parked car is sunk ten metres with x and z kept, not destroyed, so its pointer is still
    // good here.
    EXPECT_EQ(parked->transform().position(), (Vector3{10, -10, 20}));
    EXPECT_TRUE(ui->currentPoliceCarsNear.empty());
    EXPECT_EQ(ui->policeCarChasingCount, 0) << "the first chasers are not counted";
    EXPECT_TRUE(ui->policeChaseParent->gameObject().activeSelf());
    ASSERT_TRUE(ui->followTargetPolice);
    EXPECT_EQ(ui->followTargetPolice->parent(), &truck->gameObject());

    // A hit during a chase adds another 5, giving 10. The near list was emptied by the start, so
    // no second chaser appears.
    ui->HitCitizen();
    EXPECT_EQ(ui->policeLevel, 10);
    EXPECT_EQ(Chasers(), 1);
}

TEST_F(PoliceChaseTest, OnePoliceCarNearASlowTruckBustsAfterAThousandFrames) {
    // Starting directly skips the need for a parked car. The near count is then set by hand, as no
    // real chaser is there to raise it.
    ui->PoliceChaseStarted();
    ui->policeCarNearCount = 1;
    Step(999);
    EXPECT_TRUE(ui->policeChase);
    EXPECT_FALSE(ui->policeCaughtParent->gameObject().activeSelf());
    EXPECT_TRUE(ui->policeBarParent->activeSelf());
    // Each frame adds a thousandth, so 999 frames give 0.999. The tolerance absorbs the rounding
    // that builds up over that many float additions.
    EXPECT_NEAR(ui->policeBar1->fill(), 0.999, 1e-6);
    EXPECT_EQ(ui->policeBar1->color(), engine::Color::red());
    Step();
    EXPECT_FALSE(ui->policeChase);
    EXPECT_TRUE(ui->policeCaughtParent->gameObject().activeSelf());
    EXPECT_EQ(ui->policeStar, 1);
}

TEST_F(PoliceChaseTest, FiveSecondsWithoutPoliceThenFiveHundredFramesEscapeAndAPoliceCarNearResetsTheEscapeBar) {
    ui->PoliceChaseStarted();
    ASSERT_TRUE(StepUntil([&] { return ui->timeWithoutPoliceCar > Ui::kEscapeAfterSeconds; }));
    EXPECT_TRUE(ui->escapingParent->activeSelf());
    EXPECT_FALSE(ui->policeBarParent->activeSelf());
    Step(100);
    EXPECT_GT(ui->escapeValue, 0);
    // One frame with a car near is enough to clear both the escape bar and the timer, so the five
    // seconds have to be waited out again from zero below.
    ui->policeCarNearCount = 1;
    Step();
    EXPECT_EQ(ui->escapeValue, 0);
    EXPECT_EQ(ui->timeWithoutPoliceCar, 0);
    EXPECT_TRUE(ui->policeBarParent->activeSelf());

    ui->policeCarNearCount = 0;
    ASSERT_TRUE(StepUntil([&] { return ui->timeWithoutPoliceCar > Ui::kEscapeAfterSeconds; }));
    // The frame that took the timer past the limit already moved the bar once. With these 498 that
    // makes 499, and the next step is the five hundredth, which ends the chase.
    Step(498);
    EXPECT_TRUE(ui->policeChase) << "499 frames of the escape bar";
    Step();
    EXPECT_FALSE(ui->policeChase);
    EXPECT_TRUE(ui->policeEscapedParent->gameObject().activeSelf());
    EXPECT_FALSE(ui->policeChaseParent->gameObject().activeSelf());
}

TEST_F(PoliceChaseTest, TheBountyIsPaidAsWholeCashOnEscapeOnlyAndHalfOfItAsExperienceOnBothEnds) {
    struct Case {
        float bounty;
        bool escape;
        std::vector<std::string> calls;
        std::string shown;
    };
    // Experience is half of the whole cash, rounded down: 251 / 2 gives 125. In the last case 5e9
    // is first cut to INT_MAX and then halved to 1073741823; halving first would give 2.5e9, which
    // is still too large for an int.
    const std::vector<Case> cases = {
        {251, true, {"EditCurrencyFunction {\"CurrencyCode\":\"CM\",\"Amount\":251}", "EditExperienceFunction {\"Experience\":125}"}, "251"},
        {251, false, {"EditExperienceFunction {\"Experience\":125}"}, "251"},
        {0, true, {"EditCurrencyFunction {\"CurrencyCode\":\"CM\",\"Amount\":0}", "EditExperienceFunction {\"Experience\":0}"}, "0"},
        {0, false, {"EditExperienceFunction {\"Experience\":0}"}, "0"},
        // A bounty that never fitted a grant: nothing negative, nothing wrapped.
        {-40, true, {"EditCurrencyFunction {\"CurrencyCode\":\"CM\",\"Amount\":0}", "EditExperienceFunction {\"Experience\":0}"}, "0"},
        {5e9f, true, {"EditCurrencyFunction {\"CurrencyCode\":\"CM\",\"Amount\":" + std::to_string(INT_MAX) + "}",
                      "EditExperienceFunction {\"Experience\":" + std::to_string(INT_MAX / 2) + "}"}, std::to_string(INT_MAX)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bounty) + (c.escape ? " escape" : " bust"));
        // The cases share one manager and one transport, so calls from the case before would
        // otherwise show up in this comparison.
        transport->calls.clear();
        ui->PoliceChaseStarted();
        // Set after the start, so nothing the start does to the bounty can change the value under
        // test.
        ui->earnedCashPoliceChase = c.bounty;
        if (c.escape) ui->PoliceEscaped();
        else ui->PoliceBusted();
        // The grants and the shown amount are checked once the end screen has had time to play,
        // which is also when its continue button can be tapped.
        StepSeconds(3.5);
        EXPECT_EQ(FunctionCalls(), c.calls);
        EXPECT_EQ((c.escape ? ui->totalEarnedCashText : ui->totalLostCashText)->text(), c.shown);
        EXPECT_FALSE(ui->followTargetPolice);
        // Continuing is needed for the next case too: it clears the bounty and brings the
        // game-play screen back before another chase starts.
        ASSERT_TRUE(Tap(c.escape ? ui->escapedContinueButton : ui->caughtContinueButton));
        StepSeconds(4);
        EXPECT_EQ(ui->earnedCashPoliceChase, 0) << "the continue clears the bounty";
        EXPECT_TRUE(ui->policeCanDestroy);
        EXPECT_TRUE(ui->gameplayParent->activeSelf());
    }
}

TEST_F(PoliceChaseTest, TheStarRatingLimitsWhoJoinsAndAChaserDroppingOutNeverTakesTheCountBelowNone) {
    ui->PoliceChaserDroppedOut();
    EXPECT_EQ(ui->policeCarChasingCount, 0);

    ui->PoliceChaseStarted();
    Step();
    ASSERT_EQ(ui->currentMaxNumberOfPolice, 4);
    // The count is already zero here, so two more dropouts must not push it to -2. A negative
    // count would let extra cars join below.
    ui->PoliceChaserDroppedOut();
    ui->PoliceChaserDroppedOut();
    EXPECT_EQ(ui->policeCarChasingCount, 0);
    // The check is made before joining, with "at most" and not "less than". Counts 0 to 4 let a
    // car in, which makes five; the sixth car meets a count of 5 against a maximum of 4 and stays
    // out.
    for (int i = 0; i < 6; ++i) ParkedPoliceCar({float(i) * 10, 0, 0});
    EXPECT_EQ(ui->policeCarChasingCount, 5) << "joining while at most the maximum";
    EXPECT_EQ(Chasers(), 5);

    // Heat alone does not change the rating; the following frame turns 150 into three stars and a
    // maximum of 15. The count of 5 is then below the limit again, so the next car joins.
    ui->policeLevel = 150;
    Step();
    EXPECT_EQ(ui->policeStar, 3);
    EXPECT_EQ(ui->currentMaxNumberOfPolice, 15);
    ParkedPoliceCar({0, 0, 100});
    EXPECT_EQ(Chasers("Misc/PoliceChaseAI_Fast"), 1) << "the fast chasers from three stars on";
    EXPECT_FALSE(ui->policeStar4->activeSelf());
    EXPECT_TRUE(ui->policeStar3->activeSelf());
}

TEST_F(PoliceChaseTest, StarsFollowTheHeatAndABoundKeepsTheRatingItHad) {
    struct Case {
        float level;
        int before, star, maxPolice;
    };
    // Inside a band the earlier rating is ignored: 75 gives two stars even from one, and 300 gives
    // four. On a bound it is kept whatever it was, so 50 stays at one star from one and at three
    // from three, and 200 stays at five.
    for (const Case& c : {Case{0, 3, 1, 4}, Case{49.9f, 2, 1, 4}, Case{50, 1, 1, 4}, Case{50, 3, 3, 15},
                          Case{75, 1, 2, 8}, Case{100, 2, 2, 8}, Case{150, 1, 3, 15}, Case{200, 5, 5, 40},
                          Case{300, 1, 4, 20}, Case{500, 4, 4, 20}, Case{999, 1, 5, 40}}) {
        SCOPED_TRACE(c.level);
        const int star = Ui::StarForLevel(c.level, c.before);
        EXPECT_EQ(star, c.star);
        EXPECT_EQ(Ui::MaxPoliceForStar(star), c.maxPolice);
    }
}

TEST_F(PoliceChaseTest, TheSuvSpawnerComesOnceAtTwoStarsAndGoesWithTheChase) {
    ui->PoliceChaseStarted();
    ui->policeLevel = 60;
    // The level stays at 60 for all three frames, so a spawner made once per frame would be
    // counted three times.
    Step(3);
    EXPECT_EQ(Chasers("Misc/PoliceSUVSpawner"), 1);
    GameObject* point = NewObject("PoliceSUVPoint");
    // The registered spawner is an empty object, so the test makes the call that brings the SUV.
    // Unlike the chaser from the opening hit, this one is counted.
    ui->SpawnPoliceSUV(point);
    EXPECT_EQ(Chasers("Misc/PoliceChaseAI_SUV"), 1);
    EXPECT_EQ(ui->policeCarChasingCount, 1);
    ui->PoliceEscaped();
    Step();
    EXPECT_EQ(Chasers("Misc/PoliceSUVSpawner"), 0);
}

TEST_F(PoliceChaseTest, ABustLeavesTheStreetEventAndTheContinuePutsThePlayerOnFootBesideTheTruckAtThePoliceStation) {
    int exits = 0;
    Jov::EventHooks hooks;
    hooks.AddLinked(ui, Jov::Events::GamePlay::ExitedTruck, [&] { ++exits; });
    GameObject* characters = NewObject("CharacterManager");
    auto* manager = characters->Add<Jov::CharacterManager>();
    manager->currentCharacter = NewObject("Walker")->Add<Jov::CharacterItem>();
    // The police station's door, where the scene puts the truck and the player beside it.
    const Vector3 truckAt = ui->bustedStartPosition->position();
    const Vector3 walkerAt = ui->bustedCharacterStartPosition->position();
    // If both places were the same, the later position checks could not tell the truck's spot from
    // the walker's.
    ASSERT_NE(truckAt, walkerAt);
    // The areas are loaded additively, so the scene that holds the manager and the truck stays
    // loaded beside them.
    for (const char* area : {Jov::MapOpenKeeper::kPortScene, Jov::MapOpenKeeper::kOffroadScene}) {
        engine::Scenes::Register(area, [](engine::Scene& scene) { scene.CreateRoot("AreaContent"); });
        (void)engine::Scenes::LoadAsync(area, engine::LoadSceneMode::Additive);
    }
    Step(3);
    ASSERT_TRUE(engine::Scenes::IsLoaded(Jov::MapOpenKeeper::kPortScene));

    ui->eventMode = true;
    ui->PoliceChaseStarted();
    ui->PoliceBusted();
    // The street event is left before the busted screen.
    EXPECT_FALSE(ui->eventMode);
    const int adsAsked = mediation->interstitialRequests;  // leaving the event asks for one too
    StepSeconds(3.5);
    ASSERT_TRUE(Tap(ui->caughtContinueButton));
    // The button is off while the return to the station plays, so a second tap cannot start it
    // again. It is usable once more at the end, ready for the next bust.
    EXPECT_FALSE(ui->caughtContinueButton->interactable());
    StepSeconds(4);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(truck->transform().position(), truckAt);
    EXPECT_FALSE(truck->rigid->kinematic);
    EXPECT_EQ(manager->currentCharacter->transform().position(), walkerAt);
    EXPECT_FALSE(engine::Scenes::IsLoaded(Jov::MapOpenKeeper::kPortScene));
    EXPECT_FALSE(engine::Scenes::IsLoaded(Jov::MapOpenKeeper::kOffroadScene));
    EXPECT_EQ(mediation->interstitialRequests, adsAsked + 1);
    EXPECT_FALSE(ui->policeCaughtParent->gameObject().activeSelf());
    EXPECT_FALSE(ui->caughtFade->gameObject().activeSelf());
    EXPECT_TRUE(ui->caughtContinueButton->interactable());
    // The hook writes to a local counter, so it is removed before that counter goes out of scope.
    hooks.RemoveAll();
}

TEST_F(PoliceChaseTest, APoliceZoneCountsItsCarNearOnlyWithinSeventyMetres) {
    GameObject* parked = NewObject("ParkedPolice");
    // Here the zone carries its real component, which measures the distance itself; the fixture's
    // parked car has a bare zone and announces it by hand.
    auto* zone = GameObject::Create("PoliceZone", parked)->Add<Jov::PoliceZone>();
    struct Case {
        float distance;
        bool near;
    };
    // The order of the cases matters, because exactly 70 keeps the state the zone had. After 69.9
    // it still counts as inside, and after 70.1 it still counts as outside.
    for (const Case& c : {Case{100, false}, Case{69.9f, true}, Case{70, true}, Case{70.1f, false}, Case{70, false},
                          Case{10, true}}) {
        SCOPED_TRACE(c.distance);
        truck->transform().setPosition({c.distance, 0, 0});
        Step();
        EXPECT_EQ(zone->inside, c.near);
        EXPECT_EQ(ui->currentPoliceCarsNear.size(), c.near ? 1u : 0u);
    }
}

TEST_F(PoliceChaseTest, APedestrianRunOverInSightOfThePoliceStartsTheChaseAndCriesOut) {
    engine::BuiltIn::RegisterTemplate("Misc/HitCitizenAudioSource", [] {
        // The object's name has no "Misc/" prefix, unlike the template's key, and the count below
        // looks for the object's name.
        GameObject* source = GameObject::Create("HitCitizenAudioSource");
        source->Add<engine::AudioSource>();
        return source;
    });
    engine::BuiltIn::Register<engine::AudioClip>("Audios/Cry", [] { return std::make_unique<engine::AudioClip>("Cry", 1.f); });
    ui->hitCitizenAudiosFemale = {engine::BuiltIn::Load<engine::AudioClip>("Audios/Cry")};
    ParkedPoliceCar({0, 0, 30});
    auto* pedestrian = NewObject("Pedestrian")->Add<Jov::DestructibleProp>();
    // Only the female list was given a clip, so the pedestrian must not be male for the cry to be
    // found.
    pedestrian->male = false;
    pedestrian->CitizenDead();
    EXPECT_TRUE(ui->policeChase);
    EXPECT_EQ(Chasers("HitCitizenAudioSource"), 1);
    // The clip lasts one second, so 1.1 seconds is just past its end.
    StepSeconds(1.1);
    EXPECT_EQ(Chasers("HitCitizenAudioSource"), 0) << "the cry's source goes once heard";
}

}  // namespace police_chase_test
