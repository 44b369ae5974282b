/*
 * Drives the truck through the driving screen as a player would, with simulated fingers and button
 * taps. Pedals, handbrake, arrows and wheel are held by fingers kept in _fingers under the
 * control's name, and each press, move or lift goes through Send, which hands over all the fingers
 * and runs one frame. Simple buttons are tapped through the event system instead. Perform picks
 * the route for an action; an empty string means it went through, other text says why not.
 */
#include "content/play/DriveCommands.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "truck/SteeringWheelController.h"
#include "ui/framework/JovButton.h"
#include "ui/gameplay/DashboardFullPanel.h"
#include "ui/gameplay/GamePlayPanel.h"

namespace content::play {

namespace UI = Jov::Events::UIGamePlay;

namespace {

constexpr const char* kWheel = "wheel";
constexpr const char* kArrow = "arrow";
// How far from the wheel's centre its finger goes round, and the most it turns in one frame.
constexpr float kWheelGripRadius = 100;
// Well under half a turn, so the wheel can tell which way its finger went between two frames.
constexpr double kWheelStepDegrees = 45;
constexpr double kWheelTolerance = 0.01;
constexpr double kLineGap = 0.01;
// Ends the loop when the wheel stops following, for instance at the end of its travel.
constexpr int kWheelFrameLimit = 60;

Jov::GamePlayPanel* Hud() { return Jov::GamePlayPanel::Instance.get(); }

// One of the dashboard's buttons that the scene binds to the engine.
engine::Button* DashboardButton(const char* name) {
    const Jov::DashboardFullPanel* dashboard = Jov::DashboardFullPanel::Instance.get();
    // The button is found by its object's name in the scene, so renaming that object makes the
    // command answer that the button is not shown.
    engine::GameObject* object = dashboard ? dashboard->gameObject().ChildNamed(name) : nullptr;
    return object ? object->Get<engine::Button>() : nullptr;
}

engine::GameObject* ObjectOf(const engine::Ref<Jov::JovButton>& button) {
    // Passes a missing button on as null, which Hold reports as a control the screen does not
    // show.
    return button ? &button->gameObject() : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& layout) { return layout && layout->activeInHierarchy(); }

}  // namespace

float DriveCommands::SteerValue(double degrees) {
    // Rounds to hundredths of the wheel's limit: a third of the limit gives 0.33, and turning left
    // gives a negative value.
    return engine::Mathf::RoundHalfEven(static_cast<float>(degrees) / kWheelLimitDegrees * 100) / 100;
}

void DriveCommands::Reset() {
    // With no finger down the input is left untouched.
    if (_fingers.empty()) return;
    std::vector<engine::Touch> lifted;
    for (const auto& [control, finger] : _fingers)
        lifted.push_back(engine::Touch{finger.id, finger.position, {}, engine::TouchPhase::Ended});
    // The lifts are only handed to the input; no frame runs here, so the game sees them when its
    // next frame reads the touches.
    engine::Input::Test::SetTouches(std::move(lifted));
    _fingers.clear();
}

std::string DriveCommands::Send(const std::string& control, int phase) {
    std::vector<engine::Touch> touches;
    // Fingers on other controls go along as stationary. Left out, they would look as if they had
    // vanished, and steering would let go of the gas.
    for (const auto& [name, finger] : _fingers)
        touches.push_back(engine::Touch{finger.id, finger.position, {},
                                        name == control ? static_cast<engine::TouchPhase>(phase)
                                                        : engine::TouchPhase::Stationary});
    engine::Input::Test::SetTouches(std::move(touches));
    // A lifted finger has to be in the touches above once, as ended, and is forgotten only then,
    // so the next frame's set no longer holds it.
    if (static_cast<engine::TouchPhase>(phase) == engine::TouchPhase::Ended) _fingers.erase(control);
    return _frame() ? std::string() : "the game quit under the finger";
}

bool DriveCommands::Reaches(const engine::GameObject& target, engine::Vector2 at) {
    // The hit is often a picture or label inside the control, so its parents are climbed until the
    // target turns up. Anything else lying on top leads elsewhere and gives false.
    for (const engine::GameObject* hit = engine::EventSystem::Current().HitAt(at); hit; hit = hit->parent())
        if (hit == &target) return true;
    return false;
}

std::string DriveCommands::Hold(const std::string& control, engine::GameObject* target, const std::string& what) {
    const auto* rect = target ? target->Get<engine::RectTransform>() : nullptr;
    if (!rect || !target->activeInHierarchy()) return "the driving screen shows no " + what;
    const engine::Vector2 at = rect->ScreenRect().center();
    if (!Reaches(*target, at)) return "the " + what + " cannot be pressed where it is";
    // Recorded only after the checks, so a refused press does not leave the control marked as
    // held. Each press takes a new finger id.
    _fingers[control] = Finger{_nextFinger++, at};
    return Send(control, static_cast<int>(engine::TouchPhase::Began));
}

std::string DriveCommands::Lift(const std::string& control) {
    // Letting go of something that is not held is a success and costs no frame.
    if (!Held(control)) return {};
    return Send(control, static_cast<int>(engine::TouchPhase::Ended));
}

std::string DriveCommands::Tap(engine::Button* button, const std::string& what) {
    if (!button || !button->gameObject().activeInHierarchy()) return "the driving screen shows no " + what;
    const engine::EventSystem::PressResult press = engine::EventSystem::Test::Tap(button->gameObject());
    // Success needs both the press landing on this very button and a click coming out of it; a
    // button that is covered or does not react fails here.
    if (press.pressed.get() == &button->gameObject() && press.clicked) return {};
    return "the " + what + " does not take the press";
}

std::string DriveCommands::Steer(double degrees) {
    Jov::GamePlayPanel* hud = Hud();
    if (hud && Shown(hud->steeringParent)) return TurnWheel(degrees);
    if (!hud || !Shown(hud->arrowsParent)) return "the steering wheel and the arrows are not on the driving screen";
    // The arrows share one finger name, so the old arrow is let go before the other can be
    // pressed. Steering to 0 stops after this lift, and for other values only the sign counts.
    if (std::string why = Lift(kArrow); !why.empty()) return why;
    if (degrees == 0) return {};
    return degrees < 0 ? Hold(kArrow, ObjectOf(hud->leftBtn), "left arrow")
                       : Hold(kArrow, ObjectOf(hud->rightBtn), "right arrow");
}

// The wheel follows its finger round its centre: turning clockwise steers right. The finger goes round in
// steps that never cross the line straight up or down through the centre within one frame, since the wheel
// reads the bearing's change on one side of that line; a step lands just short of the line, and the next one
// just past it, which the wheel reads as no turn.
std::string DriveCommands::TurnWheel(double degrees) {
    auto* wheel = Hud()->steeringParent->FindBelow<Jov::SteeringWheelController>();
    if (!wheel) return "the driving screen shows no steering wheel";
    // The wheel finds its centre on its first frame.
    if (!wheel->steeringWheelRect && !_frame()) return "the game quit under the finger";
    const auto place = [this, wheel](double bearing) {
        const double radians = bearing * std::numbers::pi / 180;
        // Bearing 0 puts the finger 100 above the centre and 90 puts it 100 to the right, so a
        // growing bearing is a clockwise turn.
        const engine::Vector2 round{static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
        _fingers[kWheel].position = wheel->steeringWheelCenter + round * kWheelGripRadius;
    };
    // The finger stays down after the turn, so a later command carries on from the bearing
    // reached; only a new grip starts again at the top.
    if (!Held(kWheel)) {
        _wheelBearing = 0;
        _fingers[kWheel] = Finger{_nextFinger++, {}};
        place(_wheelBearing);
        if (!Reaches(wheel->gameObject(), _fingers[kWheel].position)) {
            // Without this the wheel would count as held and the next command would turn it
            // without ever pressing it.
            _fingers.erase(kWheel);
            return "the steering wheel cannot be pressed where it is";
        }
        if (std::string why = Send(kWheel, static_cast<int>(engine::TouchPhase::Began)); !why.empty()) return why;
    }
    for (int frame = 0; frame < kWheelFrameLimit; ++frame) {
        // Measured from the wheel's own angle every frame, so the finger's steps follow what the
        // wheel really did.
        const double remaining = degrees - wheel->steeringWheelAngle;
        if (std::fabs(remaining) <= kWheelTolerance) return {};
        const double direction = remaining > 0 ? 1 : -1;
        // The next multiple of 180 in the direction of travel: from bearing 200 it is 360
        // clockwise and 180 counter-clockwise. From exactly 0 it is 180 or -180, never 0 itself.
        const double line =
            (direction > 0 ? std::floor(_wheelBearing / 180) + 1 : std::ceil(_wheelBearing / 180) - 1) * 180;
        const double toLine = std::fabs(line - _wheelBearing) - kLineGap;
        // From bearing 135 with 90 degrees to go, the line is at 180 and toLine is 44.99, so the
        // step is 44.99 instead of 45. With no room left before the line, a step of 0.02 carries
        // the finger across it.
        const double step = toLine <= 0 ? 2 * kLineGap : std::min({std::fabs(remaining), kWheelStepDegrees, toLine});
        _wheelBearing += direction * step;
        place(_wheelBearing);
        if (std::string why = Send(kWheel, static_cast<int>(engine::TouchPhase::Moved)); !why.empty()) return why;
    }
    return "the steering wheel does not turn to " + std::to_string(static_cast<int>(degrees)) + " degrees";
}

std::string DriveCommands::PressRadio(const std::string& button) {
    Jov::GamePlayPanel* hud = Hud();
    if (!hud) return "the game scene has no driving screen";
    // Any name other than "play" presses the next-channel button.
    return button == "play" ? Tap(hud->startRadioBtn.get(), "radio's play button")
                            : Tap(hud->startNextChannelBtn.get(), "radio's next-channel button");
}

std::string DriveCommands::PressDashboard(const Action& action) {
    const Jov::DashboardFullPanel* dashboard = Jov::DashboardFullPanel::Instance.get();
    if (!dashboard) return "the driving screen has no dashboard";
    switch (action.verb) {
        case Action::Verb::Lights: return Tap(dashboard->lightButton.get(), "dashboard's light button");
        case Action::Verb::Wipers:
            return Tap(dashboard->wiperButton ? dashboard->wiperButton->Button.get() : nullptr, "dashboard's wiper button");
        default: break;
    }
    // The remaining verbs are treated as signals: an argument that is neither "left" nor "right"
    // presses the hazard button.
    if (action.argument == "left") return Tap(dashboard->leftSignalButton.get(), "dashboard's left signal button");
    if (action.argument == "right") return Tap(dashboard->rightSignalButton.get(), "dashboard's right signal button");
    return Tap(dashboard->signalsButton.get(), "dashboard's hazard button");
}

std::string DriveCommands::Perform(const Action& action) {
    using Verb = Action::Verb;
    Jov::GamePlayPanel* hud = Hud();
    if (!hud) return "the game scene has no driving screen";
    switch (action.verb) {
        // Repeating the command while the pedal is down succeeds without a second finger; the
        // brake works the same way.
        case Verb::Gas: return Held("gas") ? std::string() : Hold("gas", ObjectOf(hud->gasBtn), "gas pedal");
        case Verb::ReleaseGas: return Lift("gas");
        case Verb::Brake: return Held("brake") ? std::string() : Hold("brake", ObjectOf(hud->brakeBtn), "brake pedal");
        case Verb::ReleaseBrake: return Lift("brake");
        // On at one press, off at the next: the handbrake is held until then.
        case Verb::Handbrake:
            return Held("handbrake") ? Lift("handbrake") : Hold("handbrake", ObjectOf(hud->handBrakeBtn), "handbrake");
        // For steering, the action's seconds field carries the angle in degrees.
        case Verb::Steer: return Steer(action.seconds);
        case Verb::GearUp: return Tap(hud->gearUpBtn.get(), "gear-up button (manual shifting only)");
        case Verb::GearDown: return Tap(hud->gearDownBtn.get(), "gear-down button (manual shifting only)");
        case Verb::Cruise: {
            const bool on = action.argument == "on";
            // The cruise button toggles, so pressing it when the wanted state is already set would
            // undo it.
            if (hud->cruiseActive == on) return {};
            if (std::string why = Tap(hud->cruiseBtn.get(), "cruise button"); !why.empty()) return why;
            // A press can be taken and still leave cruise as it was, so the state is read back
            // before success is reported.
            return hud->cruiseActive == on ? std::string() : "cruise control does not come on at a target of 0";
        }
        case Verb::EngineStart: return Tap(DashboardButton("EngineStartButton"), "dashboard's engine start button");
        case Verb::EngineStop: return Tap(DashboardButton("EngineStopButton"), "dashboard's engine stop button");
        // Repair is raised directly as an event, with no button looked for or pressed.
        case Verb::Repair: UI::Repair.Call(); return {};
        default: return {};
    }
}

}  // namespace content::play
