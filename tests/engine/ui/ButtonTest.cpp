/*
 * Exercises Button through its direct pointer calls, Fire and the IPointerHandler interface,
 * checking which listeners run and what the calls report back. NewRig builds a button under a
 * panel that carries a PanelGroup, so a test can lock or deactivate either the button or what
 * encloses it. The listeners append to the fixture's calls vector, which is shared by all rigs of
 * a test and so has to be cleared before a phase whose record is compared by itself.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "support/EngineTest.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::PanelGroup;
using engine::PointerData;

class ButtonTest : public testing_support::EngineTest {
protected:
    // A button under a panel, with its click, down and up listeners counted.
    struct Rig {
        GameObject* panel;
        PanelGroup* group;
        Button* button;
    };
    Rig NewRig() {
        Rig rig;
        rig.panel = NewObject("panel");
        rig.group = rig.panel->Add<PanelGroup>();
        rig.button = GameObject::Create("button", rig.panel)->Add<Button>();
        rig.button->onClick.AddListener([this] { calls.push_back("click"); });
        rig.button->onDown.AddListener([this] { calls.push_back("down"); });
        rig.button->onUp.AddListener([this] { calls.push_back("up"); });
        return rig;
    }
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, FireAlwaysRunsTheClickListenersWhileAPointerClickNeedsEverythingInteractable) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the case lambdas capture nothing and get the
        // rig as an argument.
        void (*setUp)(ButtonTest::Rig&);
        bool clicks;
    };
    const std::vector<Case> cases = {
        {"interactable", [](Rig&) {}, true},
        {"button not interactable", [](Rig& r) { r.button->setInteractable(false); }, false},
        {"enclosing group not interactable", [](Rig& r) { r.group->setInteractable(false); }, false},
        {"group invisible but interactable", [](Rig& r) { r.group->setOpacity(0); }, true},
        {"object inactive", [](Rig& r) { r.panel->SetActive(false); }, false},
        {"component disabled", [](Rig& r) { r.button->setEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig = NewRig();
        c.setUp(rig);
        // Drops the "click" that Fire left in the previous case, which would otherwise count
        // against this one.
        calls.clear();

        EXPECT_EQ(rig.button->Click(), c.clicks);
        EXPECT_EQ(calls, c.clicks ? std::vector<std::string>{"click"} : std::vector<std::string>{});
        EXPECT_EQ(rig.button->PointerDown(), c.clicks);

        // An accepted PointerDown has just added "down"; without this the Fire check would see it
        // too.
        calls.clear();
        rig.button->Fire();
        EXPECT_EQ(calls, std::vector<std::string>{"click"});
    }
}

TEST_F(ButtonTest, DownsAndUpsComeInPairsSoAHeldButtonIsAlwaysReleased) {
    Rig rig = NewRig();
    Button& b = *rig.button;
    EXPECT_FALSE(b.PointerUp()) << "no press to release";
    EXPECT_TRUE(b.PointerDown());
    EXPECT_FALSE(b.PointerDown()) << "already pressed";
    // Locked while held: the release still comes.
    rig.group->setInteractable(false);
    EXPECT_TRUE(b.PointerUp());
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));

    // Deactivated while held: likewise.
    rig.group->setInteractable(true);
    calls.clear();
    // The group was unlocked above so that this press is accepted; the panel goes inactive only
    // after the button is held.
    b.PointerDown();
    rig.panel->SetActive(false);
    EXPECT_TRUE(b.pressed());
    EXPECT_TRUE(b.PointerUp());
    EXPECT_FALSE(b.pressed());
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, PointerCallsMarkTheEventUsedOnlyWhenTheButtonTookIt) {
    Rig rig = NewRig();
    engine::IPointerHandler& handler = *rig.button;
    PointerData click;
    handler.OnPointerClick(click);
    EXPECT_TRUE(click.used);

    rig.button->setInteractable(false);
    // One event goes through both refused calls, so a single check covers the down and the click.
    PointerData refused;
    handler.OnPointerDown(refused);
    handler.OnPointerClick(refused);
    EXPECT_FALSE(refused.used);
    // Drags are not the button's: left unused for a parent to take.
    PointerData drag;
    handler.OnDrag(drag);
    EXPECT_FALSE(drag.used);
    // The one entry comes from the first event: neither the refused calls nor the drag reached a
    // listener.
    EXPECT_EQ(calls, std::vector<std::string>{"click"});
}

}  // namespace
