#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineTest.h"

namespace {

using engine::Toggle;
using engine::ToggleGroup;

class ToggleTest : public testing_support::EngineTest {
protected:
    // A toggle whose changes are written as "<name>:on" / "<name>:off".
    Toggle* NewToggle(const std::string& name, ToggleGroup* group = nullptr) {
        Toggle* t = NewObject(name)->Add<Toggle>();
        t->setGroup(group);
        t->changed.AddListener([this, name](bool on) { calls.push_back(name + (on ? ":on" : ":off")); });
        return t;
    }
    std::vector<std::string> calls;
};

TEST_F(ToggleTest, ChangedRunsOnlyOnARealChangeAndNeverWithoutNotify) {
    Toggle* t = NewToggle("t");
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

    b->setGroup(group);
    EXPECT_EQ(calls, std::vector<std::string>{"a:off"});
    EXPECT_TRUE(b->on());

    // A toggle that left no longer counts: b is the only one on, so it stays on.
    a->setGroup(nullptr);
    a->setOn(true);
    b->setOn(false);
    EXPECT_TRUE(b->on());

    // Nor does a destroyed one.
    Toggle* c = NewToggle("c", group);
    engine::World::Destroy(&b->gameObject());
    Step();
    calls.clear();
    c->setOn(true);
    EXPECT_EQ(calls, std::vector<std::string>{"c:on"});
    EXPECT_TRUE(group->AnyTogglesOn());
}

}  // namespace
