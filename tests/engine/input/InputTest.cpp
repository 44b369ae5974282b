/*
 * Checks that reported input becomes visible when the next frame samples it, and not before. Tests
 * report keys, pointer, touches, axes and motion through Input::Test, confirm that the old state
 * still reads, step, and then compare the new one. A Watcher component records what a per-frame
 * call sees, which also covers a report made in the middle of a frame. Focus and pause notices are
 * held until the next frame in the same way.
 */
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// What a component saw of the Escape key in each of its per-frame calls, and what it was told of focus and pause.
class Watcher : public engine::Component {
public:
    // Writes one text per frame, with its parts in the fixed order down, held, up, so a whole
    // history can be compared as one list. A frame in which the key does nothing adds an empty
    // text.
    void OnFrame() override {
        std::string seen;
        if (Input::GetKeyDown(Key::Escape)) seen += "down ";
        if (Input::GetKey(Key::Escape)) seen += "held ";
        if (Input::GetKeyUp(Key::Escape)) seen += "up ";
        frames.push_back(seen);
        // Reported mid-frame: nothing changes until the next frame's sampling.
        if (pressInFrame) {
            // Cleared first, so J is reported in a single frame.
            pressInFrame = false;
            Input::Test::PressKey(Key::J);
            sameFrameSawJ = Input::GetKey(Key::J);
        }
    }
    // Goes into the same list as the pause notices, which keeps the order between the two kinds.
    void OnAppFocus(bool focused) override { notices.push_back(focused ? "focus" : "blur"); }
    void OnAppPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }

    std::vector<std::string> frames;
    std::vector<std::string> notices;
    bool pressInFrame = false;
    // Starts as true, so the test can pass only if the frame really ran and read the key as not
    // held.
    bool sameFrameSawJ = true;
};

class InputTest : public testing_support::EngineTest {};

TEST_F(InputTest, KeysChangeAtTheNextSamplingAndDownOrUpLastsOneFrame) {
    Watcher* watcher = NewObject("watcher")->Add<Watcher>();
    Step();  // started
    // Drops what the starting frame recorded, so the list compared below begins with the first
    // frame after the press.
    watcher->frames.clear();
    Input::Test::PressKey(Key::Escape);
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    Step(2);
    Input::Test::ReleaseKey(Key::Escape);
    Step(2);
    // Pressed and released between two samplings: a tap still shows.
    Input::Test::PressKey(Key::Escape);
    Input::Test::ReleaseKey(Key::Escape);
    Step();
    // One entry for each of the 2 + 2 + 1 frames. The tap shows down and up together but not held,
    // because the key is already released when it is sampled.
    EXPECT_EQ(watcher->frames, (std::vector<std::string>{"down held ", "held ", "up ", "", "down up "}));

    watcher->pressInFrame = true;
    Step();
    EXPECT_FALSE(watcher->sameFrameSawJ);
    EXPECT_FALSE(Input::GetKey(Key::J));
    Step();
    // The press made during the previous frame counts as new in this one.
    EXPECT_TRUE(Input::GetKeyDown(Key::J));
    EXPECT_FALSE(Input::GetKey(Key::K));
}

TEST_F(InputTest, PointerAndFire1FollowThePointerAndTheControlKey) {
    struct Frame {
        const char* report;
        bool pointerDown, pointerHeld, pointerUp;
        bool fireDown, fireHeld, fireUp;
    };
    // Fire1 is held while either is, so the second press and the first release make no edge.
    const Frame frames[] = {
        {"press pointer", true, true, false, true, true, false},
        {"", false, true, false, false, true, false},
        {"press control", false, true, false, false, true, false},
        {"release pointer", false, false, true, false, true, false},
        {"release control", false, false, false, false, false, true},
        {"", false, false, false, false, false, false},
    };
    // The rows build on each other: state carries over from one frame to the next, so their order
    // matters. A row with an empty report steps without any new input.
    for (const Frame& f : frames) {
        // Turned into a std::string so that == compares the text and not the addresses.
        const std::string report = f.report;
        if (report == "press pointer") Input::Test::PressPointer({10, 20});
        if (report == "release pointer") Input::Test::ReleasePointer();
        if (report == "press control") Input::Test::PressKey(Key::Control);
        if (report == "release control") Input::Test::ReleaseKey(Key::Control);
        Step();
        EXPECT_EQ(Input::GetPointerDown(), f.pointerDown) << report;
        EXPECT_EQ(Input::GetPointer(), f.pointerHeld) << report;
        EXPECT_EQ(Input::GetPointerUp(), f.pointerUp) << report;
        EXPECT_EQ(Input::GetButtonDown("Fire1"), f.fireDown) << report;
        EXPECT_EQ(Input::GetButton("Fire1"), f.fireHeld) << report;
        EXPECT_EQ(Input::GetButtonUp("Fire1"), f.fireUp) << report;
    }
    Input::Test::MovePointer({30, 40});
    // Still the position of the earlier press: neither the release nor the move not yet sampled
    // has changed it.
    EXPECT_EQ(Input::pointerPosition(), (Vector2{10, 20}));
    Step();
    EXPECT_EQ(Input::pointerPosition(), (Vector2{30, 40}));
}

TEST_F(InputTest, TouchesShowNextFrameThenStayHeldStillUntilTheyEnd) {
    // A touch is given as finger id, position, movement since the last report and phase.
    Input::Test::SetTouches({{1, {100, 100}, {0, 0}, TouchPhase::Began}, {2, {300, 100}, {0, 0}, TouchPhase::Began}});
    EXPECT_EQ(Input::touchCount(), 0);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // GetTouch takes an index, not a finger id: index 1 holds finger 2.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::Test::SetTouches({{1, {90, 100}, {-10, 0}, TouchPhase::Moved}, {2, {300, 100}, {0, 0}, TouchPhase::Ended}});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{-10, 0}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    Step(2);  // nothing new reported: the ended finger is gone, the moved one is held still
    ASSERT_EQ(Input::touchCount(), 1);
    const Touch& held = Input::GetTouch(0);
    EXPECT_EQ(held.fingerId, 1);
    EXPECT_EQ(held.phase, TouchPhase::Stationary);
    EXPECT_EQ(held.position, (Vector2{90, 100}));
    // The movement of -10 belonged to the frame that reported it; a held finger repeats its
    // position but not its movement.
    EXPECT_EQ(held.deltaPosition, Vector2::zero());

    // An empty report is not the same as no report: it takes away the held finger, which would
    // otherwise stay.
    Input::Test::SetTouches({});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AxesTiltAndGyroShowNextFrame) {
    EXPECT_EQ(Input::acceleration(), (Vector3{0, 0, -1}));  // lying flat
    Input::Test::SetAxis("Horizontal", -1);
    Input::Test::SetAxis("Mouse Y", 0.5f);
    Input::Test::SetAcceleration({0.3f, -0.9f, 0});
    Input::Test::SetGyroRate({0, 1, 0});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.5f);
    EXPECT_EQ(Input::acceleration(), (Vector3{0.3f, -0.9f, 0}));
    EXPECT_EQ(Input::gyroRotationRate(), Vector3::zero()) << "the gyroscope is off";
    Input::setGyroEnabled(true);
    // No step is needed: the rate was sampled with the other values and shows as soon as the
    // gyroscope is switched on.
    EXPECT_EQ(Input::gyroRotationRate(), (Vector3{0, 1, 0}));
    Step(3);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1) << "axes stay until set again";

    EXPECT_EQ(Input::GetAxis("Throttle"), 0);
    Input::Test::SetAxis("Throttle", 1);
    EXPECT_FALSE(Input::GetButton("Jump"));
    // Reading the unknown axis and setting it warn once each, which makes two; the unknown button
    // is only read, which makes one.
    EXPECT_EQ(log().Count("\"Throttle\"", engine::LogType::Warning), 2);
    EXPECT_EQ(log().Count("\"Jump\"", engine::LogType::Warning), 1);
}

TEST_F(InputTest, FocusAndPauseReachComponentsAtTheNextFrameInTheOrderSent) {
    Watcher* watcher = NewObject("watcher")->Add<Watcher>();
    // The two calls are made in one order here and in the opposite kind order below, so a fixed
    // order of focus before pause would not match the expected list.
    Input::Test::SendFocus(false);
    Input::Test::SendPause(true);
    EXPECT_TRUE(watcher->notices.empty());
    Step();
    Input::Test::SendPause(false);
    Input::Test::SendFocus(true);
    Step();
    EXPECT_EQ(watcher->notices, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
