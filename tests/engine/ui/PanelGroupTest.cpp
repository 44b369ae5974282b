/*
 * Checks how nested panel groups combine into the opacity and switches that an object ends up
 * with. Each case builds a chain of objects with one group apiece, then asks the innermost group
 * and also a child that has no group. Opacities multiply and switches are joined by a logical and,
 * going up until an enabled group that ignores its parents.
 */
#include <cmath>
#include <vector>

#include "engine/ui/PanelGroup.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::PanelGroup;

// The defaults are neutral, so a case may write only the leading values that matter: {0.5f} is an
// enabled group that changes nothing but opacity.
struct GroupSetting {
    float opacity = 1;
    bool interactable = true;
    bool blocks = true;
    bool ignoreParents = false;
    bool enabled = true;
};

struct Case {
    const char* what;
    // Outermost first; the last one sits on the object that is asked.
    std::vector<GroupSetting> groups;
    float opacity;
    bool interactable;
    bool blocks;
};

class PanelGroupTest : public testing_support::EngineTest {};

TEST_F(PanelGroupTest, NestedGroupsMultiplyOpacityAndAndTheirSwitchesUpToOneThatIgnoresItsParents) {
    // In the three-level case the outermost opacity of 0 lies beyond the cut, so the result is 0.5
    // * 0.5 = 0.25 and not 0; the lock comes from the innermost group. In the last case the asked
    // group is itself disabled, so its ignoreParents is passed over too and the outer 0.5 comes
    // through.
    const std::vector<Case> cases = {
        {"one group", {{0.5f, true, true}}, 0.5f, true, true},
        {"opacities multiply", {{0.5f}, {0.5f}, {0.8f}}, 0.2f, true, true},
        {"an outer lock reaches inside", {{1, false, true}, {1, true, true}}, 1, false, true},
        {"an inner lock", {{1, true, true}, {1, false, false}}, 1, false, false},
        {"an outer non-blocking group", {{1, true, false}, {1}}, 1, true, false},
        {"ignoring parents cuts the chain", {{0.5f, false, false}, {0.5f, true, true, true}}, 0.5f, true, true},
        {"a group between the object and the cut still counts",
         {{0, false, false}, {0.5f, true, true, true}, {0.5f, false, true}},
         0.25f,
         false,
         true},
        {"a disabled group counts for nothing", {{0.5f, false, false, false, false}, {0.5f}}, 0.5f, true, true},
        {"a disabled group does not cut the chain", {{0.5f}, {1, true, true, true, false}}, 0.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = nullptr;
        PanelGroup* innermost = nullptr;
        for (const GroupSetting& s : c.groups) {
            // The first level has a null parent, and each new object becomes the parent of the
            // next, so the loop ends with the innermost.
            parent = GameObject::Create("level", parent);
            innermost = parent->Add<PanelGroup>();
            innermost->setOpacity(s.opacity);
            innermost->setInteractable(s.interactable);
            innermost->setBlocksInput(s.blocks);
            innermost->setIgnoreParents(s.ignoreParents);
            innermost->setEnabled(s.enabled);
        }
        EXPECT_FLOAT_EQ(innermost->EffectiveOpacity(), c.opacity);
        EXPECT_EQ(innermost->EffectivelyInteractable(), c.interactable);
        EXPECT_EQ(innermost->EffectivelyBlocksInput(), c.blocks);
        // An object with no group of its own reads its parents'.
        const GameObject* below = GameObject::Create("below", parent);
        EXPECT_FLOAT_EQ(PanelGroup::OpacityAt(*below), c.opacity);
        EXPECT_EQ(PanelGroup::InteractableAt(*below), c.interactable);
    }
}

TEST_F(PanelGroupTest, OpacityIsClampedAndANaNIsIgnored) {
    PanelGroup* group = NewObject()->Add<PanelGroup>();
    group->setOpacity(1.5f);
    EXPECT_FLOAT_EQ(group->opacity(), 1);
    group->setOpacity(-0.5f);
    EXPECT_FLOAT_EQ(group->opacity(), 0);
    group->setOpacity(0.3f);
    // A clamp alone does not settle a NaN, since comparisons with it are false; the earlier 0.3
    // has to survive.
    group->setOpacity(std::nanf(""));
    EXPECT_FLOAT_EQ(group->opacity(), 0.3f);
}

}  // namespace
