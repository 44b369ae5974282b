/*
 * Checks how the gameplay UI manager scores jumps, drifts and top speed, puts a lost truck back,
 * and handles code words, the phone, stability control and the time scale. The tests write the
 * inputs by hand, flight state and position on a separate hub, speed and drift flag on a truck
 * whose controller is switched off, then step frames and read the manager's state and the stored
 * records. Stored records have to be set before the game scene starts, because the manager takes
 * its starting values from them. Timed behaviour is sampled shortly before and shortly after its
 * limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "content/scenes/GameSceneScreens.h"
#include "core/events/groups/JovScene.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Slider.h"
#include "liveops/MediationManager.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "truck/CarCollision.h"
#include "truck/CarInputListener.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CustomizeFixture.h"
#include "world/JovSceneType.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::Vector3;
using Ui = Jov::UIManagerGamePlay;

// The game scene's UI root with the scene's screens over the player's spawned truck, whose own driving is off
// so the tests move it; a stand-alone trigger hub whose flight state the tests set; the stored records.
class UIManagerGamePlayFamiliesTest : public world_testing::CustomizeFixture {
protected:
    // OwnTruck and the profile's selected id have to name the same instance, since the scene
    // spawns the selected truck. The review key is set so that the start does not also ask for an
    // app review.
    UIManagerGamePlayFamiliesTest() {
        RegisterTruck(kTruck, {.configure = [](Jov::VehicleController& car) {
            car.gameObject().Add<Jov::CarInputListener>()->setEnabled(false);
        }});
        OwnTruck("truck_a_1");
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "truck_a_1";
        backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
        backend->pfProfile.profileGame->playerPrefsData = std::make_shared<M::PlayerPrefsData>();
        mediation = NewObject("Mediation")->Add<Jov::MediationManager>();
        engine::Prefs::SetInt(Ui::kRateUsKey, 1);
        Step();
    }
    // The time scale is set through a static call, so a test that stops early at half speed could
    // otherwise slow the next one.
    ~UIManagerGamePlayFamiliesTest() override { engine::Time::setTimeScale(1); }

    M::PlayerPrefsData& Records() { return *backend->pfProfile.profileGame->playerPrefsData; }

    // ASSERT_TRUE leaves this helper, not the calling test, so after a failed spawn car and hub
    // stay null. With the controller disabled, speed, driftingNow and NoS keep the values the
    // tests write. The hub starts as landed, so the first Fly counts as a jump.
    void StartGameScene() {
        GameObject* canvas = NewObject("GamePlayCanvas");
        GameObject* point = NewObject("CarSpawnPoint");
        point->transform().setPosition({5, 0, -20});
        ui = canvas->Add<Ui>();
        ui->carSpawnPoint = &point->transform();
        GameObject* hud = GameObject::Create("GamePlayPanel", canvas);
        hud->Add<engine::PanelGroup>();
        content::BuildGamePlayScreens(*ui, canvas, hud);
        Step();
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(game->rccController); }));
        car = game->rccController.get();
        car->setEnabled(false);
        hub = NewObject("Hub")->Add<Jov::CarCollision>();
        hub->firstTimeGrounded = true;
        hub->grounded = true;
        Step();
    }

    // The truck in the air `metres` from its take-off point, then one frame.
    void Fly(float metres) {
        // The offset starts from the manager's own jumpedPoint, so the length of a jump does not
        // depend on where the previous one ended.
        hub->grounded = false;
        hub->transform().setPosition(ui->jumpedPoint + Vector3{0, 0, metres});
        Step();
    }
    void Land() {
        hub->grounded = true;
        Step();
    }
    // Moves relative to the present position, so successive calls add up: 0, 3.5 and 7 make a
    // drift of 10.5 m. The drift flag stays on until the test clears it.
    void DriftBy(float metres) {
        car->driftingNow = true;
        hub->transform().setPosition(hub->transform().position() + Vector3{metres, 0, 0});
        Step();
    }
    bool PopupShown() const { return ui->scorePopupParent->activeSelf(); }

    Ui* ui = nullptr;
    Jov::VehicleController* car = nullptr;
    Jov::CarCollision* hub = nullptr;
    Jov::MediationManager* mediation = nullptr;
};

TEST_F(UIManagerGamePlayFamiliesTest, JumpsScoreOnlyAfterTheFirstLandingAndTakeTheGradeOfTheirLength) {
    StartGameScene();
    hub->firstTimeGrounded = false;
    Fly(30);
    EXPECT_FALSE(ui->jumpActivated) << "the drop of the truck just placed is no jump";
    EXPECT_FALSE(PopupShown());
    Land();
    hub->firstTimeGrounded = true;

    struct Case {
        float metres;
        const char* labelBefore;
        const char* label;
        bool opens;
    };
    // labelBefore is planted so that an untouched label can be seen. At 5 m JUMP is written over
    // it, at exactly 10 m the planted text stays, and at 10.5 m a grade is written and the popup
    // opens.
    for (const Case& c : {Case{5, "AWESOME JUMP!", "JUMP", false}, Case{10, "AWESOME JUMP!", "AWESOME JUMP!", false},
                          Case{10.5f, "JUMP", "GOOD JUMP!", true}, Case{20.5f, "JUMP", "AWESOME JUMP!", true},
                          Case{60, "JUMP", "AMAZING JUMP!", true}, Case{150, "JUMP", "INSANE JUMP!", true},
                          Case{250, "JUMP", "OUTRAGEOUS JUMP!", true}, Case{301, "JUMP", "YOU ARE FLYING!", true}}) {
        SCOPED_TRACE(c.metres);
        // Hidden again first, so the opens column speaks of this jump and not of an earlier one.
        ui->scorePopupParent->SetActive(false);
        ui->scoreTypeLabel->setText(c.labelBefore);
        Fly(c.metres);
        EXPECT_TRUE(ui->jumpActivated);
        EXPECT_EQ(ui->scoreType, "jump");
        EXPECT_EQ(ui->scoreTypeLabel->text(), c.label);
        EXPECT_EQ(PopupShown(), c.opens);
        Land();
        EXPECT_FALSE(ui->jumpActivated);
        EXPECT_EQ(ui->scoreToShow, 0);
    }
    // Landing sets scoreToShow back to 0 but leaves the label, which still reads the last and
    // longest jump.
    EXPECT_EQ(ui->scoreLabel->text(), "301 m");
    EXPECT_EQ(Records().BestJump, 301);
}

TEST_F(UIManagerGamePlayFamiliesTest, ARecordIsBeatenOnlyInWholeMetresAndItsBannerShowsForFiveSeconds) {
    Records().BestJump = 52;
    StartGameScene();
    ASSERT_EQ(ui->bestJumpScore, 52);
    Fly(52.7f);
    Land();
    EXPECT_EQ(Records().BestJump, 52);
    EXPECT_FALSE(ui->bestJumpParent->gameObject().activeSelf()) << "52.7 m truncates to the stored 52";

    Fly(53.1f);
    Land();
    EXPECT_EQ(Records().BestJump, 53);
    EXPECT_EQ(ui->bestJumpScore, 53);
    const engine::PanelGroup& banner = *ui->bestJumpParent;
    EXPECT_TRUE(banner.gameObject().activeSelf());
    // The samples fall about 0.55, 3.85, 4.5 and 5.1 s after the landing: faded in, still full,
    // halfway out, hidden.
    StepSeconds(0.55);
    EXPECT_NEAR(banner.opacity(), 1, 0.01) << "faded in over 0.5 s";
    StepSeconds(3.3);
    EXPECT_NEAR(banner.opacity(), 1, 0.01);
    StepSeconds(0.65);
    EXPECT_GT(banner.opacity(), 0);
    EXPECT_LT(banner.opacity(), 1) << "fading out over the last second";
    StepSeconds(0.6);
    EXPECT_FALSE(banner.gameObject().activeSelf());
}

TEST_F(UIManagerGamePlayFamiliesTest, ADriftOpensThePopupFromThreeMetresShowsItFromTenAndFeedsTheNitro) {
    StartGameScene();
    // One frame of drifting without movement comes first, so the metres that follow are counted in
    // full.
    DriftBy(0);
    DriftBy(3.5f);
    EXPECT_TRUE(ui->driftActivated);
    EXPECT_EQ(ui->scoreType, "drift");
    EXPECT_FALSE(PopupShown()) << "opened and hidden again in the same frame";
    DriftBy(7);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(ui->scoreTypeLabel->text(), "DRIFT");
    EXPECT_EQ(ui->scoreLabel->text(), "11 m");

    car->useNOS = true;
    car->NoS = 10;
    // Nine steps of 15.5 m are 139.5 m, which with the 10.5 m above make 150. Drifts have their
    // own grades: 150 m is AMAZING here but INSANE for a jump.
    for (int i = 0; i < 9; ++i) DriftBy(15.5f);
    EXPECT_FLOAT_EQ(ui->scoreToShow, 150);
    EXPECT_EQ(ui->scoreTypeLabel->text(), "AMAZING DRIFT!");
    car->driftingNow = false;
    // After 2.4 s without drifting the drift is still open, after 2.6 s it is closed. The 30 nitro
    // for 150 m are one unit per 5 m.
    StepSeconds(2.4);
    EXPECT_TRUE(ui->driftActivated) << "a short break is the same drift";
    StepSeconds(0.2);
    EXPECT_FALSE(ui->driftActivated);
    EXPECT_NEAR(car->NoS, 40, 0.01) << "150 m of drift add 30 nitro";
    EXPECT_EQ(Records().BestDrift, 150);
    EXPECT_TRUE(ui->bestDriftParent->gameObject().activeSelf());
}

TEST_F(UIManagerGamePlayFamiliesTest, TheSpeedRecordCountsFrom120AndIsSavedOnceWithTheTopSpeedOfTenSeconds) {
    Records().SpeedRecord = 100;
    StartGameScene();
    // The stored 100 lies below the floor, so the speed has to pass 120 and not the player's own
    // record. Exactly 120 starts nothing; 121.6 does, and is taken as 121.
    EXPECT_EQ(ui->speedRecord, 120);
    car->speed = 120;
    Step();
    EXPECT_FALSE(ui->isSpeedRoutineEnabled);
    car->speed = 121.6f;
    Step();
    EXPECT_TRUE(ui->isSpeedRoutineEnabled);
    EXPECT_EQ(ui->speedRecord, 121);
    StepSeconds(5);
    car->speed = 135;
    Step();
    // Just under ten seconds have passed since the routine began, and nothing is stored although
    // 135 was reached halfway. The next 0.3 s pass the limit.
    StepSeconds(4.8);
    EXPECT_EQ(Records().SpeedRecord, 100);
    StepSeconds(0.3);
    EXPECT_EQ(Records().SpeedRecord, 135);
    EXPECT_FALSE(ui->isSpeedRoutineEnabled);
}

TEST_F(UIManagerGamePlayFamiliesTest, RestartPutsTheTruckAtTheOlderSavedPoseElseTheLatestElseTheSpawnPoint) {
    StartGameScene();
    engine::Transform& truck = car->transform();
    // Where the truck stands on the ground (the body falls while it is not held), seen from above.
    const auto ground = [&truck] { return Vector3{truck.position().x, 0, truck.position().z}; };
    // Samples the truck 0.45 s and 0.85 s after the restart, on both sides of the moment it is
    // moved. The last 0.3 s let the routine end, so the next call does not overlap it.
    const auto restartFrom = [&](Vector3 lost) {
        truck.setPosition(lost);
        ui->RestartCar();
        EXPECT_TRUE(ui->resetingCar);
        StepSeconds(0.45);
        EXPECT_EQ(ground(), lost) << "the fade covers the first half second";
        StepSeconds(0.4);
        const Vector3 placed = ground();
        StepSeconds(0.3);  // the routine's last settling steps
        return placed;
    };
    // The hub reports the truck grounded only while a pose is saved here, so the scheduled saves keep out.
    const auto saveAt = [&](Vector3 pose) {
        // The pose comes from the truck but the permission to save it from the hub, so both are
        // set for this one call.
        truck.setPosition(pose);
        hub->grounded = true;
        ui->SaveCarPosition();
        hub->grounded = false;
    };
    hub->grounded = false;
    ui->SaveCarPosition();
    EXPECT_FALSE(ui->lastSavedForResetCar) << "only a grounded pose is saved";
    const engine::Ref<engine::Transform> spawnPoint = ui->carSpawnPoint;
    ui->carSpawnPoint = nullptr;
    EXPECT_EQ(restartFrom({300, 0, 0}), (Vector3{300, 0, 0})) << "no pose at all: where it is, never the origin";
    ui->carSpawnPoint = spawnPoint;
    EXPECT_EQ(restartFrom({300, 0, 0}), (Vector3{5, 0, -20})) << "nothing saved: the spawn point";

    saveAt({10, 0, 10});
    EXPECT_EQ(restartFrom({300, 0, 0}), (Vector3{10, 0, 10})) << "one saved: that one";

    // The restart above did not use up the first pose, so this save makes two.
    saveAt({20, 0, 20});
    EXPECT_EQ(restartFrom({300, 0, 0}), (Vector3{10, 0, 10})) << "two saved: the older";

    // A second restart trigger during a restart runs another routine to the same pose.
    truck.setPosition({300, 0, 0});
    // The restarts begin at 0 s and 0.2 s. At 0.55 s the first has placed the truck and the body
    // is still held; the second, due at about 0.7 s, has to undo the move made in between. By 1.15
    // s the body is free again.
    ui->RestartCar();
    StepSeconds(0.2);
    ui->RestartCar();
    StepSeconds(0.35);
    EXPECT_EQ(ground(), (Vector3{10, 0, 10}));
    EXPECT_TRUE(car->Get<engine::Rigidbody>()->kinematic);
    truck.setPosition({300, 0, 0});
    StepSeconds(0.6);
    EXPECT_EQ(ground(), (Vector3{10, 0, 10})) << "the second routine puts it back again";
    EXPECT_FALSE(car->Get<engine::Rigidbody>()->kinematic);
}

TEST_F(UIManagerGamePlayFamiliesTest, CodeWordsActOnlyAsTypedAndEverySendAsksForAnAdAndClearsTheField) {
    StartGameScene();
    struct Case {
        const char* typed;
        Vector3 gravity;
    };
    // Gravity carries over between cases, so the order matters: WIDGETQUOY follows low gravity and
    // has to restore the normal value, while the last two start from normal and must not lower it.
    // A leading space is not trimmed.
    for (const Case& c : {Case{"BRINKJADE", {0, -2.5f, 0}}, Case{"brinkjade", {0, -2.5f, 0}},
                          Case{"WIDGETQUOY", Ui::kEarthGravity}, Case{" BRINKJADE", Ui::kEarthGravity},
                          Case{"ZEST", Ui::kEarthGravity}}) {
        SCOPED_TRACE(c.typed);
        const int asked = mediation->interstitialRequests;
        ui->phoneTextField->setText(c.typed);
        ui->SendButton();
        EXPECT_EQ(engine::Physics::gravity(), c.gravity);
        EXPECT_EQ(mediation->interstitialRequests, asked + 1);
        EXPECT_EQ(ui->phoneTextField->text(), "");
    }
    ui->phoneTextField->setText("BRINKJADE");
    ui->SendButton();
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, {});
    EXPECT_EQ(engine::Physics::gravity(), Ui::kEarthGravity) << "low gravity never reaches the next scene";
    ui->EnterNoGravityZone();
    EXPECT_EQ(engine::Physics::gravity(), Vector3::zero());
    ui->gameObject().SetActive(false);
    EXPECT_EQ(engine::Physics::gravity(), Ui::kEarthGravity);
}

TEST_F(UIManagerGamePlayFamiliesTest, ThePhoneSlidesAwayAndHidesUnlessOpenedAgainWithinOneAndAHalfSeconds) {
    StartGameScene();
    engine::GameObject& phone = *ui->phoneParent;
    ui->PhoneButton();
    StepSeconds(1.1);
    EXPECT_TRUE(phone.activeSelf());
    EXPECT_NEAR(phone.transform().localPosition().y, 0, 0.01);
    EXPECT_FALSE(ui->phoneButton->gameObject().activeSelf());
    // Closing plans a hide 1.5 s later. Reopened after 1 s and checked 2 s after the closing, the
    // phone is still active, so reopening has cancelled that hide.
    ui->PhoneCloseButton();
    StepSeconds(1);
    ui->PhoneButton();
    StepSeconds(1);
    EXPECT_TRUE(phone.activeSelf()) << "reopened in time";
    ui->PhoneCloseButton();
    StepSeconds(1.4);
    EXPECT_TRUE(phone.activeSelf());
    EXPECT_NEAR(phone.transform().localPosition().y, 760, 0.01);
    StepSeconds(0.2);
    EXPECT_FALSE(phone.activeSelf());
    EXPECT_TRUE(ui->phoneButton->gameObject().activeSelf());
}

TEST_F(UIManagerGamePlayFamiliesTest, StabilityTimeScaleAndTheResetButton) {
    StartGameScene();
    ui->ESPButton();
    EXPECT_FALSE(car->ESP);
    EXPECT_TRUE(ui->espOffText->activeSelf());
    ui->ESPButton();
    EXPECT_TRUE(car->ESP) << "pressed twice, stability control is on";
    EXPECT_TRUE(ui->espOnText->activeSelf());
    EXPECT_FALSE(ui->espOffText->activeSelf());

    ui->TimeScaleButton();
    EXPECT_TRUE(ui->timeScaleSliderParent->activeSelf());
    // Setting the slider's value changes the time scale and the text without a frame in between.
    ui->timeScaleSlider->setValue(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0.5);
    EXPECT_EQ(ui->timeScaleText->text(), "0.5x");
    ui->TimeScaleButton();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ui->timeScaleText->text(), "1x");
    EXPECT_FALSE(ui->timeScaleSliderParent->activeSelf());

    engine::Transform& truck = car->transform();
    truck.setPosition({1, 2, 3});
    truck.setRotation(engine::Quaternion::Euler(10, 90, 20));
    // Works at once, without a frame: the height goes from 2 to 5, x and z stay, and the tilts of
    // 10 and 20 degrees are levelled.
    ui->ResetCarButton();
    EXPECT_EQ(truck.position(), (Vector3{1, 5, 3}));
    EXPECT_NEAR(truck.eulerAngles().x, 0, 0.01);
    EXPECT_NEAR(truck.eulerAngles().z, 0, 0.01);
    EXPECT_TRUE(ui->resetingCar);
}

}  // namespace
