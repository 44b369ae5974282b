/*
 * Checks a truck's lamps by calling the events the driver's controls send and then reading the
 * lights controller, the dashboard, the cab indicators, the rear lamp material and the flares. The
 * fixture places one truck and keeps its controller; tests call events in sequence, because the
 * result of a press often depends on the state left by the one before. Steps are taken only where
 * something runs over time, such as a blink, a signal's pulse or flares that start up and fade.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/play/LightsReadout.h"
#include "core/events/groups/Time.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "support/SeedTruckFixture.h"
#include "truck/LensFlareBrightness.h"
#include "truck/LensFlareSpawner.h"
#include "truck/LightsController.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace {

namespace UIGamePlay = Jov::Events::UIGamePlay;
using Front = Jov::LightsController::FrontLightStatus;
using Signal = Jov::LightsController::SignalLightStatus;
using Brake = Jov::LightsController::BrakeLightStatus;
using Reverse = Jov::LightsController::ReverseLightStatus;
using Jov::JovCameraTypeGame;

using content_test::Heard;

class TruckLightsTest : public content_test::SeedTruckFixture {
protected:
    TruckLightsTest() {
        truck = PlaceTruck();
        lights = truck->Get<Jov::LightsController>();
    }

    // Tail and brake lamps share this one material value: 0 is dark, 0.5 is the tail light that
    // goes with the headlights, and 1 is the brake.
    float RearIntensity() const { return lights->brakeMat->GetFloat(Jov::LightsController::kIntensity); }
    // Shown and Active read the object's own switch, so a lamp can count as on even while one of
    // its parents is off.
    static bool Shown(const engine::Ref<Jov::LensFlareSpawner>& group) { return group->gameObject().activeSelf(); }
    static bool Active(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    // The alpha of the projector's colour is how brightly the patch of light shows on the ground,
    // and it is above zero while the signal pulses.
    static float PatchAlpha(const engine::Ref<engine::GameObject>& patch) {
        return patch->Get<engine::Projector>()->material->GetColor(Jov::LightsController::kProjectorColor).a;
    }

    engine::GameObject* truck = nullptr;
    Jov::LightsController* lights = nullptr;
};

TEST_F(TruckLightsTest, TheLightButtonCyclesTheBeamsTellsTheDashboardAndSetsTheRearLamps) {
    ASSERT_NE(lights, nullptr);
    struct Press {
        Front status;
        float rear;
        bool dipped, mainBeam;
    };
    // Each row is the state after one more press, so the order matters: off to dipped, then main
    // beam, then off again. Exactly one of the two beams is on in the first two rows, and the rear
    // stays at 0.5 for both.
    for (const Press& expected : {Press{Front::shortLight, 0.5f, true, false}, Press{Front::longLight, 0.5f, false, true},
                                  Press{Front::offLight, 0, false, false}}) {
        UIGamePlay::ShortLight.Call();
        EXPECT_EQ(lights->status, expected.status);
        EXPECT_EQ(dashboard->lightButtonStatus, expected.status);
        EXPECT_FLOAT_EQ(RearIntensity(), expected.rear);
        EXPECT_EQ(Active(lights->lowFrontLensLightHigh), expected.dipped);
        EXPECT_EQ(Active(lights->highFrontLensLightHigh), expected.mainBeam);
        EXPECT_EQ(Active(Cab(truck).dippedBeamIndicator), expected.dipped);
        EXPECT_EQ(Active(Cab(truck).highBeamIndicator), expected.mainBeam);
        EXPECT_EQ(Shown(lights->frontLights), expected.status != Front::offLight);
    }
}

TEST_F(TruckLightsTest, TheBrakePedalLeavesTheTailLightsAsTheHeadlightsAskAndTheFlashEndsWhereItBegan) {
    // With the headlights off, letting go of the brake must bring the rear lamps down to 0 and
    // hide their group.
    UIGamePlay::BrakeDown.Call();
    EXPECT_FLOAT_EQ(RearIntensity(), 1);
    EXPECT_TRUE(Active(lights->brakeProjector));
    UIGamePlay::BrakeUp.Call();
    EXPECT_FLOAT_EQ(RearIntensity(), 0);
    EXPECT_FALSE(Shown(lights->brakeLights));

    // The same press with dipped beams on falls back from 1 to 0.5. The group stays visible as
    // tail lights, and only the brake's projector goes off.
    UIGamePlay::ShortLight.Call();
    UIGamePlay::BrakeDown.Call();
    UIGamePlay::BrakeUp.Call();
    EXPECT_FLOAT_EQ(RearIntensity(), 0.5f);
    EXPECT_FALSE(Active(lights->brakeProjector));
    EXPECT_TRUE(Shown(lights->brakeLights));

    UIGamePlay::Blink.Call();
    // Long enough for the flash to be over. Both the controller and the dashboard must be back at
    // the dipped beam, not one step further in the button's cycle.
    StepSeconds(0.6);
    EXPECT_EQ(lights->status, Front::shortLight);
    EXPECT_EQ(dashboard->lightButtonStatus, Front::shortLight);
}

TEST_F(TruckLightsTest, HazardLeftLeftHazardShowsHazardLeftDarkHazardAndLeftPulsesOnlyTheLeftSide) {
    // Listens before the first press so that it catches the full sequence of changes, which is
    // compared as a whole further down.
    auto* heard = NewObject("Heard")->Add<Heard<Signal>>();
    heard->Listen(UIGamePlay::ChangedSignalLightStatus);
    UIGamePlay::SignalOnOff.Call(Signal::off);  // the hazard button
    UIGamePlay::SignalLeft.Call(Signal::left);
    EXPECT_EQ(lights->ShownSignalLightStatus(), Signal::left);
    // Gives the pulse time to leave zero. Only the left side's value moves, while the right one
    // stays exactly at 0, so the two sides are driven separately.
    StepSeconds(0.2);
    EXPECT_GT(lights->signalTempLeft->localPosition().x, 0);
    EXPECT_EQ(lights->signalTempRight->localPosition().x, 0);
    EXPECT_GT(PatchAlpha(lights->leftSignalProjectors.front()), 0);
    EXPECT_TRUE(Active(lights->leftSignalProjectors.front()));
    EXPECT_FALSE(Active(lights->rightSignalProjectors.front()));
    EXPECT_TRUE(Active(Cab(truck).leftSignalIndicator));
    EXPECT_FALSE(Active(Cab(truck).rightSignalIndicator));

    // A second press of left cancels it and leaves the signals dark; the hazard that was on before
    // left does not return by itself.
    UIGamePlay::SignalLeft.Call(Signal::left);
    EXPECT_FALSE(Active(Cab(truck).leftSignalIndicator));
    for (const auto& flare : lights->signalLights->lensFlare) EXPECT_FALSE(flare->gameObject().activeSelf());
    UIGamePlay::SignalOnOff.Call(Signal::off);
    EXPECT_EQ(heard->heard, (std::vector<Signal>{Signal::on, Signal::left, Signal::off, Signal::on}));
    // Stored with on and off exchanged.
    EXPECT_EQ(lights->tempSignalStatus, Signal::off);
    StepSeconds(0.2);
    EXPECT_GT(lights->signalTempRight->localPosition().x, 0);
    EXPECT_TRUE(Active(Cab(truck).rightSignalIndicator));
}

TEST_F(TruckLightsTest, NightReverseProjectorsComeOnlyWithAReverseEngagedAtNight) {
    const auto& night = lights->reverseNightLensProjectors.front();
    UIGamePlay::ReverseOnOffLight.Call(Reverse::reverseLight);
    EXPECT_TRUE(Shown(lights->reverseLights));
    EXPECT_FALSE(Active(night));
    // Nightfall alone does not add the night projectors to a reverse gear that is already engaged.
    // They come when reverse is selected again after sunset, which the last two calls do.
    Jov::Events::Time::OnSunset.Call();
    EXPECT_FALSE(Active(night));
    UIGamePlay::ReverseOnOffLight.Call(Reverse::offLight);
    EXPECT_FALSE(Shown(lights->reverseLights));
    UIGamePlay::ReverseOnOffLight.Call(Reverse::reverseLight);
    EXPECT_TRUE(Active(night));
}

TEST_F(TruckLightsTest, LampsSwitchedOnFromTheCabShowOnceTheCameraIsOutside) {
    // From the cab the outside lamp groups are hidden, yet the presses are still remembered, so
    // changing the camera is enough to reveal them without another press.
    SetCamera(JovCameraTypeGame::Inside);
    UIGamePlay::ShortLight.Call();
    UIGamePlay::SignalOnOff.Call(Signal::off);
    EXPECT_FALSE(Shown(lights->frontLights));
    EXPECT_FALSE(Shown(lights->signalLights));
    SetCamera(JovCameraTypeGame::TPS);
    EXPECT_TRUE(Shown(lights->frontLights));
    EXPECT_TRUE(Shown(lights->signalLights));
    SetCamera(JovCameraTypeGame::Inside);
    EXPECT_FALSE(Shown(lights->frontLights));
}

TEST_F(TruckLightsTest, AnotherPlayersTruckHearsNothingAndTellsTheDashboardNothing) {
    // The flag is changed while the component is disabled, so that enabling it again happens with
    // the flag already set and it does not take up the player's controls.
    lights->setEnabled(false);
    lights->SetOtherPlayer(true);
    lights->setEnabled(true);
    UIGamePlay::ShortLight.Call();
    EXPECT_EQ(lights->status, Front::offLight);
    // A direct call still changes this truck's own lights, as its status shows, but the dashboard
    // belongs to the player and must keep its value.
    lights->ChangeFrontLightStatus();
    EXPECT_EQ(lights->status, Front::shortLight);
    EXPECT_EQ(dashboard->lightButtonStatus, Front::offLight);
}

// Flares choose their corner as they start, through pivots every flare shares: each must choose among its own
// truck's, also when two trucks' flares start in one frame.
TEST_F(TruckLightsTest, TwoTrucksWhoseFlaresStartTogetherEachDimByTheirOwnCorners) {
    // Stands 100 units away, far enough for its flares to fade out completely once the camera is
    // beside the first truck.
    engine::GameObject* other = PlaceTruck({100, 0, 0});
    UIGamePlay::ShortLight.Call();  // both trucks hear it
    // The flares of both trucks start in this one frame, after which each must already hold a
    // pivot from its own truck's hierarchy and a brightness above zero.
    Step();
    for (engine::GameObject* owner : {truck, other}) {
        const auto& front = owner->Get<Jov::LightsController>()->frontLights->lensFlare;
        ASSERT_FALSE(front.empty());
        for (const auto& flare : front) {
            const auto* dimmer = flare->gameObject().Get<Jov::LensFlareBrightness>();
            ASSERT_TRUE(dimmer->currentPivot);
            EXPECT_TRUE(dimmer->currentPivot->IsUnder(owner->transform())) << owner->name();
            EXPECT_GT(dimmer->currentBrightness, 0);
        }
    }
    // The camera by the first truck: its flares glare, the far truck's have faded out.
    cameras->mainCamera->transform().setPosition({0, 1, 10});
    Step();
    EXPECT_GT(lights->frontLights->lensFlare.front()->brightness, 0);
    EXPECT_EQ(other->Get<Jov::LightsController>()->frontLights->lensFlare.front()->brightness, 0);
}

// What the script runner prints of the player's truck as the dashboard's events reach it.
TEST_F(TruckLightsTest, TheRunnerPrintsEachChangeOfTheTrucksLights) {
    // The truck is entered in the spawner's current record, which marks it as the player's, before
    // the readout is created.
    NewObject("Spawner")->Add<Jov::SpawnManager>()->currentTruckPool->RCC = truck->Get<Jov::VehicleController>();
    auto* readout = NewObject("Readout")->Add<content::play::LightsReadout>();
    using Signal = Jov::LightsController::SignalLightStatus;
    EXPECT_EQ(readout->TakeLines(),
              std::vector<std::string>{"Lights: headlights off, rear off, signal off, wipers off"});
    // Lines are handed out once, and with nothing changed since, a second call returns none.
    EXPECT_TRUE(readout->TakeLines().empty());
    // Four events between two readings give a single line, so the readout reports the combined
    // state at the time it is asked and not one line per event.
    UIGamePlay::ShortLight.Call();
    UIGamePlay::SignalHazardOnOff.Call(false);
    UIGamePlay::SignalOnOff.Call(Signal::off);
    UIGamePlay::WiperStartStop.Call();
    EXPECT_EQ(readout->TakeLines(),
              std::vector<std::string>{"Lights: headlights dipped, rear tail, signal hazard, wipers on"});
    // Only the signal differs in the next line; the headlights, rear lamps and wipers are repeated
    // from their unchanged state.
    UIGamePlay::SignalRight.Call(Signal::right);
    EXPECT_EQ(readout->TakeLines(),
              std::vector<std::string>{"Lights: headlights dipped, rear tail, signal right, wipers on"});
}

}  // namespace
