/*
 * Checks the UI effects by stepping the engine's time forward and reading the components' state
 * between steps. The shine and particle tests follow isPlaying and the Plays counter through
 * starting, stopping and running out. The indicator test calls UpdateIndicator directly after
 * moving the target, so it needs no steps. The last test copies a whole object tree and looks at
 * what the copies refer to.
 */
#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/BuiltIn.h"
#include "platform/colorpicker/HSVPicker.h"
#include "platform/uieffects/TargetIndicator.h"
#include "platform/uieffects/UIParticles.h"
#include "platform/uieffects/UIShiny.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector2;
using platform::uieffects::TargetIndicator;
using platform::uieffects::UIParticles;
using platform::uieffects::UIShiny;

class UIEffectsTest : public testing_support::EngineTest {};

TEST_F(UIEffectsTest, ALoopedShineRunsUntilStoppedAndASingleOneEndsAfterItsSweep) {
    auto* looped = NewObject("Looped")->Add<UIShiny>();
    auto* single = NewObject("Single")->Add<UIShiny>();
    looped->loop = true;
    Step();

    looped->Play();
    StepSeconds(2);
    EXPECT_TRUE(looped->isPlaying());
    looped->Stop();
    EXPECT_FALSE(looped->isPlaying());

    // Real time: a shine on a pause screen still ends.
    engine::Time::setTimeScale(0);
    single->Play();
    // A sweep lasts 0.6 s: the shine is still running at 0.5 s and has ended at 0.65 s, even with
    // the time scale at zero.
    StepSeconds(0.5);
    EXPECT_TRUE(single->isPlaying());
    StepSeconds(0.15);
    EXPECT_FALSE(single->isPlaying());
    EXPECT_EQ(single->Plays(), 1);
    // The 2 s above covered more than three sweeps, so Plays counts calls of Play and not sweeps.
    EXPECT_EQ(looped->Plays(), 1);
}

TEST_F(UIEffectsTest, ALoopTurnedOffMidSweepFinishesThatSweep) {
    auto* shine = NewObject("Shine")->Add<UIShiny>();
    shine->loop = true;
    Step();
    shine->Play();
    StepSeconds(1.0);  // 0.4 s into its second sweep
    shine->loop = false;
    // 0.4 + 0.15 = 0.55 s into the sweep, just short of its 0.6 s; the next 0.1 s takes it past
    // the end. Clearing loop must neither cut the sweep short nor let a third one begin.
    StepSeconds(0.15);
    EXPECT_TRUE(shine->isPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(shine->isPlaying());
}

TEST_F(UIEffectsTest, UiParticlesPlayUntilStoppedOrSwitchedOff) {
    auto* particles = NewObject("Confetti")->Add<UIParticles>();
    Step();
    particles->Play();
    EXPECT_TRUE(particles->isPlaying());
    particles->Stop();
    EXPECT_FALSE(particles->isPlaying());
    particles->Play();
    // Deactivating the object has to end the play without a call of Stop.
    particles->gameObject().SetActive(false);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(particles->Plays(), 2);
}

TEST_F(UIEffectsTest, TheIndicatorPlacesItsTargetOnScreenOrAtTheEdgeWithTheWayToTurn) {
    // The camera at the origin looks along +z over the 1920 x 1080 screen.
    auto* camera = NewObject("Camera")->Add<engine::Camera>();
    engine::GameObject* targetObject = NewObject("Target");
    auto* indicator = NewObject("Indicator")->Add<TargetIndicator>();
    indicator->camera = camera;
    indicator->target = &targetObject->transform();
    // Leaves x from 50 to 1870 and y from 50 to 1030 for the indicator, which is where the edge
    // positions below come from.
    indicator->margin = 50;

    struct Case {
        const char* what;
        engine::Vector3 at;
        bool onScreen;
        Vector2 position;  // checked off screen; on screen it is the camera's screen point
        // In degrees, 0 pointing right and -90 down, with y growing upwards. Compared for
        // off-screen rows only.
        float angle;
    };
    // Plain perspective division mirrors points behind the camera: {5, 0, -10} has x / z = -0.5
    // and would land on the left, though the shorter turn is to the right. Straight behind there
    // is no sideways direction at all, so that row pins the choice of down.
    const std::vector<Case> cases = {
        {"in front, on screen", {0, 0, 10}, true, {}, -90},
        {"in front, off the right edge", {100, 0, 10}, false, {1870, 540}, 0},
        {"behind on the right: turn right", {5, 0, -10}, false, {1870, 540}, 0},
        {"straight behind: the way back, down", {0, 0, -10}, false, {960, 50}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        targetObject->transform().setPosition(c.at);
        indicator->UpdateIndicator();
        EXPECT_EQ(indicator->onScreen(), c.onScreen);
        // The on-screen target lies straight ahead, which is the centre of the screen.
        const Vector2 expected = c.onScreen ? Vector2{960, 540} : c.position;
        EXPECT_NEAR(indicator->screenPosition().x, expected.x, 0.01);
        EXPECT_NEAR(indicator->screenPosition().y, expected.y, 0.01);
        if (!c.onScreen) {
            EXPECT_NEAR(indicator->arrowAngle(), c.angle, 0.01);
        }
    }

    // Off the top-right corner: out along the way, stopped by the nearer edge inside the margin.
    targetObject->transform().setPosition({100, 100, 10});
    indicator->UpdateIndicator();
    const Vector2 corner = indicator->screenPosition();
    // From the centre the top limit is 490 away and the right one 910. The target is as far up as
    // it is to the right, so the top is met first: y is exact, while x only has to stay inside its
    // limit.
    EXPECT_NEAR(corner.y, 1030, 0.01);
    EXPECT_LE(corner.x, 1870.01f);
    // The arrow must agree with the position just read: the angle from the screen centre to it,
    // with 57.2957795 turning radians into degrees.
    EXPECT_NEAR(indicator->arrowAngle(), std::atan2(corner.y - 540, corner.x - 960) * 57.2957795f, 0.01);

    // Without a target the last results stay, and nothing is logged frame after frame.
    indicator->target = {};
    for (int i = 0; i < 3; ++i) indicator->UpdateIndicator();
    // Exact equality is right here, since the stored position must be left untouched rather than
    // computed again.
    EXPECT_EQ(indicator->screenPosition(), corner);
    EXPECT_FALSE(indicator->onScreen());
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(UIEffectsTest, CopiesKeepTheSettingsAndTheReferencesIntoTheirTree) {
    engine::GameObject* screen = NewObject("Screen");
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", screen);
    auto* camera = NewObject("Camera")->Add<engine::Camera>();
    auto* indicator = arrow->Add<TargetIndicator>();
    // The target lies inside the tree that gets copied and the camera outside it, so the two
    // references must fare differently.
    indicator->target = &arrow->transform();
    indicator->camera = camera;
    indicator->margin = 12;
    screen->Add<UIShiny>()->loop = true;
    screen->Add<UIParticles>();
    screen->Add<platform::colorpicker::HSVPicker>()->SetCurrentColor(engine::Color::blue());

    engine::GameObject* copy = engine::BuiltIn::Instantiate(screen);
    ASSERT_NE(copy, nullptr);
    auto* copiedIndicator = copy->ChildNamed("Arrow")->Get<TargetIndicator>();
    ASSERT_NE(copiedIndicator, nullptr);
    // Redirected to the copy's own arrow; still pointing at the original would tie the two screens
    // together.
    EXPECT_EQ(copiedIndicator->target.get(), &copiedIndicator->transform());
    // Not part of the copied tree, so the copy shares the original camera.
    EXPECT_EQ(copiedIndicator->camera.get(), camera);
    EXPECT_EQ(copiedIndicator->margin, 12);
    EXPECT_TRUE(copy->Get<UIShiny>()->loop);
    EXPECT_NE(copy->Get<UIParticles>(), nullptr);
    EXPECT_EQ(copy->Get<platform::colorpicker::HSVPicker>()->CurrentColor(), engine::Color::blue());
}

}  // namespace
