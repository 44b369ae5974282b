/*
 * Checks how a JovPanel finds the group it controls, and that showing or hiding it changes the
 * group and the panel's own flag in one call. No frames are stepped, so the results must hold as
 * soon as each call returns.
 */
#include "engine/ui/PanelGroup.h"
#include "support/EngineTest.h"
#include "ui/framework/JovPanel.h"

namespace {

using engine::GameObject;
using engine::PanelGroup;

class JovPanelTest : public testing_support::EngineTest {};

TEST_F(JovPanelTest, CreationTakesTheScreensOwnGroupOnlyWhenTheSceneSetNone) {
    GameObject* own = NewObject("Own");
    auto* ownGroup = own->Add<PanelGroup>();
    EXPECT_EQ(own->Add<Jov::JovPanel>()->canvasGroup.get(), ownGroup);

    // Creation waits for the object to be active, so the scene's reference is in place by then.
    GameObject* wired = NewObject("Wired");
    wired->SetActive(false);
    // The object has a group of its own as well, so the test shows that the scene's reference wins
    // when both are present.
    wired->Add<PanelGroup>();
    auto* sceneGroup = NewObject("SceneGroup")->Add<PanelGroup>();
    auto* panel = wired->Add<Jov::JovPanel>();
    panel->canvasGroup = sceneGroup;
    wired->SetActive(true);
    EXPECT_EQ(panel->canvasGroup.get(), sceneGroup);
}

TEST_F(JovPanelTest, TheInstantOperationsSetTheGroupAndTheFlagTogether) {
    GameObject* object = NewObject("Screen");
    auto* group = object->Add<PanelGroup>();
    auto* panel = object->Add<Jov::JovPanel>();
    EXPECT_FALSE(panel->IsActive()) << "constructed hidden as far as the flag goes";
    panel->ActivePanel();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(group->opacity(), 1.f);
    // Opacity alone would not do: a visible group that ignores touches, or a hidden one that still
    // blocks them, would break the screen.
    EXPECT_TRUE(group->interactable() && group->blocksInput());
    panel->DeActivePanel();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(group->opacity(), 0.f);
    EXPECT_FALSE(group->interactable() || group->blocksInput());
    EXPECT_TRUE(object->activeSelf()) << "the screen's object stays active";
}

}  // namespace
