/*
 * Checks when a toggle reports a change and how a toggle group keeps its members exclusive.
 * Listeners write the toggle's name and new state into one shared list, so the order of reports
 * between toggles can be compared as well as their number. The tests set toggles from code and, at
 * the end, by simulated taps, which must obey the same group rules.
 */
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineTest.h"
#include "support/UiElement.h"

namespace {

using engine::Toggle;
using engine::ToggleGroup;

class ToggleTest : public testing_support::EngineTest {
protected:
    // A toggle whose changes are written as "<name>:on" / "<name>:off".
    Toggle* NewToggle(const std::string& name, ToggleGroup* group = nullptr) {
        Toggle* t = NewObject(name)->Add<Toggle>();
        // The group is joined before the listener is added, so joining itself leaves no entry in
        // the list.
        t->setGroup(group);
        t->changed.AddListener([this, name](bool on) { calls.push_back(name + (on ? ":on" : ":off")); });
        return t;
    }
    std::vector<std::string> calls;
};

TEST_F(ToggleTest, ChangedRunsOnlyOnARealChangeAndNeverWithoutNotify) {
    Toggle* t = NewToggle("t");
    // A new toggle is off, so this changes nothing and is not reported.
    t->setOn(false);
    t->setOn(true);
    t->setOn(true);
    t->SetWithoutNotify(false);
    t->setOn(false);
    EXPECT_FALSE(t->on());
    EXPECT_EQ(calls, std::vector<std::string>{"t:on"});
}

TEST_F(ToggleTest, TurningOneOnInAGroupTurnsTheOthersOffAndTheyReportItFirst) {
    ToggleGroup* group = NewObject("group")->Add<ToggleGroup>();
    Toggle* a = NewToggle("a", group);
    Toggle* b = NewToggle("b", group);
    Toggle* c = NewToggle("c", group);
    a->setOn(true);
    b->setOn(true);
    // Turning b on first turns a off, so a listener of b already finds the others off. The toggle
    // c was off all along and reports nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:on", "a:off", "b:on"}));
    EXPECT_FALSE(a->on());
    EXPECT_FALSE(c->on());

    // Without notify the others go off silently too.
    calls.clear();
    c->SetWithoutNotify(true);
    EXPECT_FALSE(b->on());
    EXPECT_TRUE(calls.empty());
}

TEST_F(ToggleTest, TheLastToggleOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    ToggleGroup* group = NewObject("group")->Add<ToggleGroup>();
    Toggle* a = NewToggle("a", group);
    NewToggle("b", group);
    a->setOn(true);
    calls.clear();

    // The group refuses this: a is the only one on, so its state stays and no event runs.
    a->setOn(false);
    EXPECT_TRUE(a->on());
    EXPECT_TRUE(calls.empty());

    group->setAllowSwitchOff(true);
    a->setOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(calls, std::vector<std::string>{"a:off"});
}

TEST_F(ToggleTest, JoiningWhileOnTurnsTheOthersOffAndLeavingOrDestroyedTogglesDropOut) {
    ToggleGroup* group = NewObject("group")->Add<ToggleGroup>();
    Toggle* a = NewToggle("a", group);
    a->setOn(true);
    Toggle* b = NewToggle("b");
    b->setOn(true);
    calls.clear();

    // The newcomer wins: b keeps its state, and the member that was on gives way and reports it.
    b->setGroup(group);
    EXPECT_EQ(calls, std::vector<std::string>{"a:off"});
    EXPECT_TRUE(b->on());

    // A toggle that left no longer counts: b is the only one on, so it stays on.
    a->setGroup(nullptr);
    // Outside the group, a can be on without turning b off, and it does not count as another
    // toggle that would let b go off.
    a->setOn(true);
    b->setOn(false);
    EXPECT_TRUE(b->on());

    // Nor does a destroyed one.
    Toggle* c = NewToggle("c", group);
    // The step after Destroy lets the removal finish before the group is used again; b was still
    // on, but c must be able to turn on without any report from it.
    engine::World::Destroy(&b->gameObject());
    Step();
    calls.clear();
    c->setOn(true);
    EXPECT_EQ(calls, std::vector<std::string>{"c:on"});
    EXPECT_TRUE(group->AnyTogglesOn());
}

// A finger's tap flips a toggle as a setOn would, group rules included, and passes a locked one by.
TEST_F(ToggleTest, ATapFlipsAToggleThatAcceptsThePointerByTheGroupsRules) {
    engine::GameObject* canvas = NewObject("canvas");
    canvas->Add<engine::Canvas>();
    auto* panel = canvas->Add<engine::PanelGroup>();
    ToggleGroup* group = canvas->Add<ToggleGroup>();
    // The two toggles are 100 wide and centred 200 to either side of the middle, so a tap on one
    // cannot land on the other.
    const auto onScreen = [&](const char* name, float x) {
        Toggle* t = testing_support::UiElement(canvas, name, {x, 0}, {100, 100})->Add<Toggle>();
        t->setGroup(group);
        // The name is copied into a std::string, so the listener owns its text.
        t->changed.AddListener([this, name = std::string(name)](bool on) { calls.push_back(name + (on ? ":on" : ":off")); });
        return t;
    };
    Toggle* a = onScreen("a", -200);
    Toggle* b = onScreen("b", 200);
    Step();
    // The result says whether the click was taken, not whether the state changed.
    const auto tap = [](Toggle* t) { return engine::EventSystem::Test::Tap(t->gameObject()).clicked; };

    EXPECT_TRUE(tap(a));
    EXPECT_TRUE(tap(b));
    EXPECT_TRUE(tap(b)) << "the click is taken, but the group keeps its last toggle on";
    EXPECT_EQ(calls, (std::vector<std::string>{"a:on", "a:off", "b:on"}));

    a->setInteractable(false);
    EXPECT_FALSE(tap(a));
    // The toggle's own lock is lifted first, so the next refusal can come only from the panel
    // group above it.
    a->setInteractable(true);
    panel->setInteractable(false);
    EXPECT_FALSE(tap(a));
    EXPECT_TRUE(b->on());
}

}  // namespace
