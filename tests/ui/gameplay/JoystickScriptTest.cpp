/*
 * Tests an on-screen joystick by calling its pointer handlers directly with computed positions.
 * The fixture builds the stick on a canvas and hooks its output events, which land in one list,
 * while camera resets are counted apart. A test picks the stick's type and mode, then goes through
 * press, drag and release, and compares the output vector, the raised events and the places of
 * knob and base. Positions are given as a share of the base's half-width and an angle, so the
 * numbers do not depend on the screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/events/EventHooks.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/gameplay/JoystickScript.h"

namespace {

namespace UI = Jov::Events::UIGamePlay;
using engine::GameObject;
using engine::Vector2;
using Stick = Jov::JoystickScript;

// One stick of 200 units on a canvas, with every output event it may raise written down by kind.
class JoystickScriptTest : public testing_support::EngineTest {
protected:
    JoystickScriptTest() {
        GameObject* canvas = NewObject("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        GameObject* object = Part("Joystick", canvas);
        GameObject* base = Part("Background", object);
        Part("Handle", base)->Get<engine::RectTransform>()->setSize({60, 60});
        stick = object->Add<Stick>();
        // The fixture sets neither `background` nor `handle`, yet the tests read both: the stick
        // takes them from the child objects built above. The frame stepped here lets it start
        // before the hooks are added.
        Step();
        const auto record = [this](const char* kind) {
            // The lambda keeps the `kind` pointer and not a copy of the text, which works because
            // the callers pass string literals.
            return [this, kind](Vector2 v) { raised.push_back({kind, v}); };
        };
        hooks.AddLinked(canvas, UI::charMoving, record("move"));
        hooks.AddLinked(canvas, UI::charRotate, record("rotate"));
        hooks.AddLinked(canvas, UI::rMirrorRotate, record("mirror"));
        hooks.AddLinked(canvas, UI::InteriorCameraRotated, record("cab"));
        hooks.AddLinked(canvas, UI::InteriorCameraReset, [this] { ++resets; });
    }
    // The hooks write into this fixture's members, so they are removed before those members go
    // away.
    ~JoystickScriptTest() override { hooks.RemoveAll(); }

    static GameObject* Part(const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->Add<engine::RectTransform>()->setSize({200, 200});
        object->Add<engine::Image>();
        return object;
    }

    // A point at `share` of the base's half-width from its centre, at `degrees` from the x axis.
    engine::PointerData At(float share, float degrees) const {
        // The rectangle is read anew on each call. If the base has moved, the same share and angle
        // give a point around its new place.
        const engine::Rect rect = stick->background->ScreenRect();
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        engine::PointerData data;
        data.position = rect.center() + Vector2{std::cos(radians), std::sin(radians)} * (share * rect.width * 0.5f);
        return data;
    }

    void Drag(float share, float degrees) {
        engine::PointerData data = At(share, degrees);
        stick->OnDrag(data);
    }
    void Press() {
        engine::PointerData data = At(0, 0);
        stick->OnPointerDown(data);
    }
    // Releases on the x axis at the given share, by default at the base's centre.
    void Release(float share = 0) {
        engine::PointerData data = At(share, 0);
        stick->OnPointerUp(data);
    }

    struct Raised {
        const char* kind;
        Vector2 output;
    };
    Stick* stick = nullptr;
    std::vector<Raised> raised;
    int resets = 0;
    Jov::EventHooks hooks;
};

TEST_F(JoystickScriptTest, TheDeadZoneAndTheClampZoneShapeTheOutputsLength) {
    stick->currentType = Stick::TypeFor::charMove;
    struct Case {
        float share;
        float length;
        bool working;
    };
    // Dead radius 0.2 of the half-width, full radius 1: halfway between them is 0.6.
    for (const Case& c : {Case{0.1f, 0, false}, Case{0.6f, 0.5f, true}, Case{0.9f, 0.875f, true}}) {
        // The release at the end of the previous turn raises a zero event for a walking stick, so
        // the list is emptied before each case.
        raised.clear();
        Press();
        Drag(c.share, 30);
        // The length is (share - 0.2) / 0.8: a share of 0.6 gives 0.5 and 0.9 gives 0.7 / 0.8 =
        // 0.875. A share of 0.1 lies inside the dead radius and gives 0.
        EXPECT_NEAR(stick->Output().Magnitude(), c.length, 1e-4) << c.share;
        EXPECT_EQ(stick->IsWorking(), c.working) << c.share;
        EXPECT_EQ(raised.size(), c.working ? 1u : 0u) << c.share;
        Release();
    }
    // A drag has to start on the base; once working it may go past the rim, where the length stays 1.
    Press();
    // This first drag is already past the rim, so the stick does not start. The same point counts
    // two calls later, once the drag at 0.6 has set it working.
    Drag(1.5f, 30);
    EXPECT_FALSE(stick->IsWorking());
    Drag(0.6f, 30);
    Drag(1.5f, 30);
    EXPECT_NEAR(stick->Output().Magnitude(), 1, 1e-4);
    Release();
    // Back into the dead zone: the output stops at zero without an event; only the release raises one.
    Press();
    Drag(0.6f, 0);
    raised.clear();
    Drag(0.1f, 0);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(stick->Output(), Vector2{});
    Release();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].output, Vector2{});
}

TEST_F(JoystickScriptTest, NormalModeGivesFullLengthAndSnappingKeepsTheDragsLength) {
    stick->vectorMode = Stick::VectorModeEnum::Normal;
    Press();
    Drag(0.6f, 30);
    // The same drag at 0.6 gave a length of 0.5 in the default mode; here the dead zone no longer
    // scales it.
    EXPECT_NEAR(stick->Output().Magnitude(), 1, 1e-4);

    // Four directions counted from 90 degrees: on the border between two the one further from 90 wins.
    struct Case {
        float degrees;
        float snapped;
    };
    // Steps are 90 degrees wide and counted from 90. An angle of 40 is 50 away, which rounds to
    // one step and gives 0, while 50 is 40 away and stays at 90. The borders 45 and 135 are
    // exactly half a step away and round outwards to 0 and 180.
    for (const Case& c : {Case{40, 0}, Case{50, 90}, Case{45, 0}, Case{-40, 0}, Case{135, 180}, Case{200, 180}}) {
        const float radians = c.degrees * std::numbers::pi_v<float> / 180;
        // A length of 3 shows that snapping turns the vector without normalising it.
        const Vector2 drag = Vector2{std::cos(radians), std::sin(radians)} * 3;
        const Vector2 snapped = Stick::DirectionalVector(drag, 4, std::numbers::pi_v<float> / 2);
        EXPECT_NEAR(snapped.Magnitude(), 3, 1e-4) << c.degrees;
        const float expected = c.snapped * std::numbers::pi_v<float> / 180;
        EXPECT_NEAR(snapped.x / 3, std::cos(expected), 1e-4) << c.degrees;
        EXPECT_NEAR(snapped.y / 3, std::sin(expected), 1e-4) << c.degrees;
    }
    stick->directions = 4;
    Drag(0.6f, 40);
    EXPECT_NEAR(stick->Output().x, 1, 1e-4);
    EXPECT_NEAR(stick->Output().y, 0, 1e-4);
}

TEST_F(JoystickScriptTest, EachKindRaisesItsEventAndOnlyWalkingAndTurningAreZeroedOnRelease) {
    stick->currentType = Stick::TypeFor::rMirrorRotate;
    Press();
    Drag(0.9f, 0);
    // Taken before the release, to show that letting go does not bring the knob of a mirror stick
    // back to the centre.
    const Vector2 knob = stick->handle->anchorOffset();
    Release(1);
    ASSERT_EQ(raised.size(), 1u) << "a mirror stick raises no zero event";
    EXPECT_STREQ(raised[0].kind, "mirror");
    EXPECT_EQ(stick->handle->anchorOffset(), knob) << "the knob stays where it was released";
    EXPECT_EQ(stick->Output(), Vector2{});

    raised.clear();
    stick->currentType = Stick::TypeFor::charRotate;
    Press();
    Drag(0.9f, 90);
    Release(1);
    // The first event comes from the drag, the second is the zero raised on release.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_STREQ(raised[1].kind, "rotate");
    EXPECT_EQ(raised[1].output, Vector2{});
    EXPECT_EQ(stick->handle->anchorOffset(), Vector2{});
}

TEST_F(JoystickScriptTest, TwoShortTapsOfTheCabStickResetTheCameraOnceAndALongPressBreaksTheRun) {
    stick->currentType = Stick::TypeFor::interiorCamera;
    // Holds the press for the given time and then waits 0.05 s, so that two calls in a row fall
    // close enough together to count as one run.
    const auto tap = [this](double heldSeconds) {
        Press();
        StepSeconds(heldSeconds);
        Release();
        StepSeconds(0.05);
    };
    tap(0.05);
    EXPECT_EQ(resets, 0);
    tap(0.05);
    EXPECT_EQ(resets, 1);
    // Half a second is too long for a tap and breaks the run, so the next short tap is the first
    // of a new one and resets nothing.
    tap(0.5);
    tap(0.05);
    EXPECT_EQ(resets, 1) << "a tap after a long press starts a new run";
    EXPECT_TRUE(raised.empty()) << "taps inside the dead zone turn nothing";
}

TEST_F(JoystickScriptTest, AFollowingStickDragsItsBaseAlongPastTheRim) {
    stick->joystickMode = Stick::JoystickModeEnum::Following;
    stick->currentType = Stick::TypeFor::charMove;
    Press();
    // The drag has to begin on the base, so the stick is set working here before the finger goes
    // past the rim.
    Drag(0.9f, 0);
    Drag(1.5f, 0);
    // The half-width is 100 units, so a share of 1.5 is 50 units beyond the rim, and the base
    // moves by those 50.
    EXPECT_NEAR(stick->background->anchorOffset().x, 50, 0.5) << "moved by the part past the rim";
    EXPECT_NEAR(stick->Output().Magnitude(), 1, 1e-4);
    Release();
    EXPECT_EQ(stick->background->anchorOffset(), stick->originalPosition) << "back where it started";
}

}  // namespace
