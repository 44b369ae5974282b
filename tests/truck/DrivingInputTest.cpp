/*
 * Checks how the driver's controls reach the truck. Some tests raise the UI events and read the
 * controller's pedals, steering and gear after the input listener on the truck has handled them;
 * others work the on-screen wheel, the look-around area and the press components through pointer
 * controls or direct calls. The control type and sensitivities live in the backend client's
 * settings and have to be set before the part that reads them starts or is told to show. Values
 * written per frame or physics step appear only after a Step, while event-driven ones can be read
 * at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "models/settings/ControlSettings.h"
#include "support/TruckFixture.h"
#include "truck/ArrowsControlButton.h"
#include "truck/BrakeButton.h"
#include "truck/CarInputListener.h"
#include "truck/SteeringWheelController.h"
#include "truck/TouchArea.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Jov::Events::UIGamePlay;
using engine::GameObject;

// The player's truck with its input listener switched on, beside the backend client's settings records.
class DrivingInputTest : public truck_test::TruckFixture {
protected:
    // Three different sensitivities, so that a value taken from the wrong setting is noticed.
    DrivingInputTest() {
        backend = NewObject("Backend")->Add<Jov::PlayFabManager>();
        settings().ControlType = M::ControlType::Arrows;
        settings().MouseSensitivity = 0.7f;
        settings().SteeringWheelSensitivity = 1.3f;
        settings().TiltSensitivity = 2.5f;
        hooks.AddLinked(backend, UI::ChangedCurrentGear, [this](int gear) { shownGears.push_back(gear); });
    }
    // The callbacks capture the fixture and its lists, so they are dropped before it goes.
    ~DrivingInputTest() override { hooks.RemoveAll(); }

    M::ControlSettings& settings() { return *backend->pfSettings.controlSettings; }

    // Builds a truck with its listener and runs a frame, so that the listener has started with the
    // settings in force at that moment. The listener member then refers to the latest truck.
    Jov::VehicleController* Truck() {
        Jov::VehicleController* car = MakeTruck("truck_a", {.configure = [](Jov::VehicleController& c) {
            c.gameObject().Add<Jov::CarInputListener>();
        }});
        Step();
        listener = car->Get<Jov::CarInputListener>();
        return car;
    }

    // A picture on a canvas over the screen, pinned between the anchors.
    GameObject* ScreenElement(const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
        GameObject* canvas = NewObject("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        GameObject* object = GameObject::Create(name, canvas);
        auto* rect = object->Add<engine::RectTransform>();
        rect->setAnchorMin(anchorMin);
        rect->setAnchorMax(anchorMax);
        object->Add<engine::Image>();
        return object;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::CarInputListener* listener = nullptr;
    Jov::EventHooks hooks;
    std::vector<int> shownGears;
};

TEST_F(DrivingInputTest, PedalsCruiseAndTheHandbrakeLatchReachTheController) {
    Jov::VehicleController* car = Truck();
    // Set beforehand so that pressing the gas is seen to release the brake.
    car->brakeInput = 1;
    UI::GasDown.Call();
    EXPECT_EQ(car->gasInput, 1);
    EXPECT_EQ(car->brakeInput, 0);
    EXPECT_TRUE(listener->IsGasDown);

    // Cruise off lets go of the gas while the pedal is held; the held pedal brings it back.
    UI::CruiseEnabled.Call(false, 45);
    EXPECT_EQ(car->gasInput, 0);
    EXPECT_TRUE(listener->IsGasDown);
    // Reads the remembered pedal state: gas returns while the pedal is held, and stays at 0 once
    // it is released, as the second call shows.
    listener->CheckGasDown();
    EXPECT_EQ(car->gasInput, 1);
    UI::GasUp.Call();
    listener->CheckGasDown();
    EXPECT_EQ(car->gasInput, 0);

    UI::BrakeDown.Call();
    EXPECT_EQ(car->brakeInput, 1);
    UI::BrakeUp.Call();
    EXPECT_EQ(car->brakeInput, 0);

    // This pair of arguments steers fully left, which is -1.
    UI::LeftRightInputDown.Call(0, 1);
    EXPECT_EQ(car->steerInput, -1);
    UI::LeftRightInputUp.Call();
    EXPECT_EQ(car->steerInput, 0);
    UI::SteerInput.Call(0.42f);
    EXPECT_FLOAT_EQ(car->steerInput, 0.42f);

    // Each press flips the latch, written every frame; the release always lets go.
    UI::HandBrakeDown.Call();
    Step();
    EXPECT_FLOAT_EQ(car->handbrakeInput, Jov::CarInputListener::kLatchedHandbrake);
    UI::HandBrakeDown.Call();
    Step();
    EXPECT_EQ(car->handbrakeInput, 0);
    UI::HandBrakeDown.Call();
    UI::HandBrakeUp.Call();
    // Read without a Step: the release clears both the latch and the input at once.
    EXPECT_FALSE(listener->handBrakeDownBool);
    EXPECT_EQ(car->handbrakeInput, 0);

    // Switched off, the listener hears nothing.
    listener->setEnabled(false);
    UI::GasDown.Call();
    EXPECT_EQ(car->gasInput, 0);
}

TEST_F(DrivingInputTest, AGearStepStopsAtEitherEndAndAlwaysTellsTheScreen) {
    Jov::VehicleController* car = Truck();
    // Steps are tested with the automatic gearbox off.
    car->automaticGear = false;
    struct Row {
        int gear, dir, gearAfter, directionAfter;
    };
    // Gears count from 0, so the highest is one less than their number. Gear 0 goes with direction
    // -1, the others with 1.
    const int top = car->totalGears - 1;
    for (const Row row : {Row{1, -1, 0, -1}, Row{0, 1, 1, 1}, Row{0, -1, 0, -1}, Row{top, 1, top, 1}, Row{2, 1, 3, 1},
                          Row{3, -1, 2, 1}}) {
        car->currentGear = row.gear;
        car->direction = row.gear == 0 ? -1 : 1;
        shownGears.clear();
        UI::GearUpDown.Call(row.dir);
        EXPECT_EQ(car->currentGear, row.gearAfter) << row.gear << " " << row.dir;
        EXPECT_EQ(car->direction, row.directionAfter) << row.gear << " " << row.dir;
        // The screen is told the gear less one: stepping up from 2 gives gear 3 and shows 2, and
        // gear 0 shows -1. A step against either end changes nothing but still sends its single
        // message.
        EXPECT_EQ(shownGears, std::vector<int>{row.gearAfter - 1}) << row.gear << " " << row.dir;
    }
}

TEST_F(DrivingInputTest, GettingInStartsAStoppedEngineAndARunningOneIsNotRestarted) {
    Jov::VehicleController* car = Truck();
    car->brakeInput = 1;
    Jov::Events::GamePlay::OnUpdateFuel.Call();
    EXPECT_EQ(car->brakeInput, 0);
    // Starting takes about a second, so the engine is checked just after that.
    StepSeconds(1.1);
    EXPECT_TRUE(car->engineRunning);

    UI::StartEngine.Call();
    // Checked with no frame in between, while a restart would still have the engine off.
    EXPECT_TRUE(car->engineRunning) << "a restart would stop the engine for a second";
    UI::StopEngine.Call();
    EXPECT_FALSE(car->engineRunning);
}

TEST_F(DrivingInputTest, TheSensitivityComesFromTheControlTypeTheListenerStartedWith) {
    // Arrows has no sensitivity of its own and takes the mouse value, 0.7.
    for (const auto& [type, expected] : {std::pair{M::ControlType::Steering, 1.3f}, std::pair{M::ControlType::Tilt, 2.5f},
                                         std::pair{M::ControlType::Arrows, 0.7f}}) {
        settings().ControlType = type;
        // A new truck per round, because the setting is read when the listener starts.
        Jov::VehicleController* car = Truck();
        EXPECT_FLOAT_EQ(car->steerSettingsValue, expected);
        settings().SteeringWheelSensitivity = 1.3f;
        engine::World::Destroy(&car->gameObject());
        Step();
    }
}

TEST_F(DrivingInputTest, TiltSteeringIsPacedByEveryPhysicsStepAndFollowsTheDevice) {
    settings().ControlType = M::ControlType::Tilt;
    Jov::VehicleController* car = Truck();
    int tilts = 0;
    hooks.AddLinked(backend, UI::TiltInput, [&](float value) {
        EXPECT_EQ(value, 1);
        ++tilts;
    });
    engine::Input::Test::SetAcceleration({0.5f, 0, -1});
    StepSeconds(1);
    EXPECT_EQ(tilts, 50) << "one a physics step of 0.02 s";
    // The event always carries 1; the steering itself comes from the device's sideways tilt of
    // 0.5.
    EXPECT_NEAR(car->steerInput, 0.5f, 0.01f);
    // Levels the device again, as the test acceleration is not part of this fixture's objects.
    engine::Input::Test::SetAcceleration({0, 0, -1});
}

// The on-screen wheel on a canvas over the screen, centred at (400, 400), driven through the engine's pointer
// test controls.
class SteeringWheelTest : public DrivingInputTest {
protected:
    static constexpr engine::Vector2 kCentre{400, 400};

    SteeringWheelTest() {
        settings().ControlType = M::ControlType::Steering;
        GameObject* object = ScreenElement("SteeringWheel", {0, 0}, {0, 0});
        auto* rect = object->Get<engine::RectTransform>();
        rect->setAnchorOffset(kCentre);
        rect->setSize({300, 300});
        object->Add<engine::EventTrigger>();
        wheel = object->Add<Jov::SteeringWheelController>();
        hooks.AddLinked(backend, UI::SteerInput, [this](float value) { steered.push_back(value); });
        // Showing the panel makes the wheel read the control type, so the type has to be set
        // before it. The test with another control type raises it again for the same reason.
        UI::ShowGamePlayPanel.Call();
        Step();
    }

    Jov::SteeringWheelController* wheel = nullptr;
    std::vector<float> steered;
};

TEST_F(SteeringWheelTest, ADragTurnsTheWheelAndATapWithoutADragLeavesItReleased) {
    // From straight above the centre round to its right: a quarter turn.
    engine::EventSystem::Test::Drag({400, 540}, {540, 400}, 6);
    Step(3);
    // Three frames into a drag of six moves the wheel is still held; four more take it past the
    // release.
    EXPECT_TRUE(wheel->isSteeringWheelPressed());
    Step(4);
    EXPECT_FALSE(wheel->isSteeringWheelPressed());
    EXPECT_GT(wheel->steeringWheelAngle, 45);
    EXPECT_LT(wheel->steeringWheelAngle, 91);
    ASSERT_FALSE(steered.empty());
    EXPECT_FLOAT_EQ(steered.back(), wheel->input);
    // The picture turns against the sign of the angle: a wheel angle of 90 shows as 270.
    EXPECT_NEAR(wheel->transform().eulerAngles().z, 360 - wheel->steeringWheelAngle, 0.01f);

    // The wheel covers 250 to 550 on both axes, so this point is on it.
    const auto press = engine::EventSystem::Test::TapAt({500, 500});
    EXPECT_EQ(press.pressed.get(), &wheel->gameObject());
    Step();
    EXPECT_FALSE(wheel->isSteeringWheelPressed()) << "a tap must not leave the wheel held";
}

TEST_F(SteeringWheelTest, TheValueHasTwoDecimalsHalvesToEvenAndTheWheelReturnsOnlyWhileMoving) {
    Jov::VehicleController* car = Truck();
    car->setEnabled(false);  // its speed is the test's
    Jov::TruckPool truck{"truck_a", car, nullptr};
    Jov::Events::Spawn::GameTruckSpawned.Call(truck);

    // An eighth of the full angle is 0.125, exactly between two steps of a hundredth. Rounding to
    // even gives 0.12, where rounding up would give 0.13.
    wheel->steeringWheelAngle = 0.125f * wheel->steeringWheelMaximumsteerAngle;
    Step();
    EXPECT_FLOAT_EQ(steered.back(), 0.12f);
    EXPECT_FLOAT_EQ(car->steerInput, 0.12f);

    car->speed = 1;
    Step(3);
    EXPECT_FLOAT_EQ(wheel->steeringWheelAngle, 33.75f) << "standing, the wheel stays where it was left";
    car->speed = 20;
    Step(3);
    EXPECT_NEAR(wheel->steeringWheelAngle, 33.75f - 3 * Jov::SteeringWheelController::kReturnDegreesPerFrame, 1e-3f);
    Step(10);
    // Exactly 0 and not below: the return stops at the centre instead of swinging past it.
    EXPECT_EQ(wheel->steeringWheelAngle, 0);
}

TEST_F(SteeringWheelTest, AnotherControlTypeLeavesTheSteeringAlone) {
    settings().ControlType = M::ControlType::Arrows;
    UI::ShowGamePlayPanel.Call();
    steered.clear();
    Step(3);
    EXPECT_TRUE(steered.empty());
}

TEST_F(DrivingInputTest, TheLookAroundAreaTellsTheDragAsAShareOfTheScreenAndOnceMoreOnRelease) {
    ScreenElement("TouchArea", {0, 0}, {1, 1})->Add<Jov::TouchArea>();
    std::vector<std::pair<engine::Vector2, bool>> told;
    hooks.AddLinked(backend, UI::TouchedArea, [&](engine::Vector2 drag, bool touched) { told.emplace_back(drag, touched); });
    Step();
    ASSERT_EQ(told.size(), 1u) << "the first frame tells once that nothing is touched";
    EXPECT_FALSE(told[0].second);

    told.clear();
    // Covers 192 by 108 pixels in two moves, so a single move is at most that far and keeps the
    // same slant, which the ratio check uses.
    engine::EventSystem::Test::Drag({100, 100}, {292, 208}, 2);
    Step(4);
    ASSERT_GE(told.size(), 3u);
    // The last entry is the release, with a zero drag, so the last real move is the one before it.
    EXPECT_TRUE(told[told.size() - 2].second);
    // The last move before the lift, as a share of the screen's width and height.
    const engine::Vector2 drag = told[told.size() - 2].first;
    EXPECT_GT(drag.x, 0);
    EXPECT_LE(drag.x, 192.f / static_cast<float>(engine::App::ScreenWidth()));
    EXPECT_FLOAT_EQ(drag.y / drag.x, (108.f / static_cast<float>(engine::App::ScreenHeight())) /
                                         (192.f / static_cast<float>(engine::App::ScreenWidth())));
    EXPECT_FALSE(told.back().second);
    EXPECT_EQ(told.back().first, (engine::Vector2{0, 0}));
}

TEST_F(DrivingInputTest, PressComponentsActOnTheSpawnersCurrentTruck) {
    Jov::VehicleController* car = Truck();
    auto* spawner = NewObject("Spawner")->Add<Jov::SpawnManager>();
    // The buttons find their truck through the spawner, not through the input listener's events.
    spawner->currentTruckPool->RCC = car;
    GameObject* controls = NewObject("Controls");
    auto* brake = controls->Add<Jov::BrakeButton>();
    auto* right = controls->Add<Jov::ArrowsControlButton>();
    right->right = true;
    Step();
    brake->OnPress(true);
    EXPECT_FLOAT_EQ(car->brakeInput, Jov::BrakeButton::kBrake);
    brake->OnPress(false);
    EXPECT_EQ(car->brakeInput, 0);

    // With no shared sensitivity a pressed arrow holds the steering at 0, whatever else steers.
    right->OnPress(true);
    car->steerInput = 0.8f;
    Step();
    EXPECT_EQ(car->steerInput, 0);
    // The sensitivity is shared by the buttons and sets the pace: at 1, half a second of holding
    // brings the steering to about 0.5.
    Jov::ArrowsControlButton::sensitivity = 1;
    StepSeconds(0.5);
    EXPECT_NEAR(car->steerInput, 0.5f, 0.05f);
    // Shared values outlive the objects, so they are put back for the tests that follow.
    Jov::ArrowsControlButton::sensitivity = 0;
    Jov::ArrowsControlButton::rightInput = 0;
}

}  // namespace
