#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/resources/Streaming.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "support/EngineTest.h"
#include "ui/framework/DialogManager.h"
#include "ui/framework/LoadingPanel.h"

namespace {

class LoadingPanelTest : public testing_support::EngineTest {
protected:
    LoadingPanelTest() {
        engine::GameObject* object = NewObject("Loading");
        object->Add<engine::PanelGroup>();
        panel = object->Add<Jov::LoadingPanel>();
        panel->LoadingText = engine::GameObject::Create("Text", object)->Add<engine::Text>();
        panel->LoadingImage = engine::GameObject::Create("Bar", object)->Add<engine::Image>();
        Step();
    }
    Jov::LoadingPanel* panel = nullptr;
};

// Only the last tenth of the load moves the readout; 0.95 held in single precision still reads 50.
TEST_F(LoadingPanelTest, TheReadoutFollowsTheLastTenthOfTheLoad) {
    auto handle = engine::Streaming::Test::DetachedLoad<engine::SceneInstance>(0.85f);
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, handle);
    const struct {
        float progress;
        const char* text;
        float fill;
    } cases[] = {{0.85f, "% 0", 0}, {0.95f, "% 50", 0.5f}, {1.0f, "% 100", 1}};
    for (const auto& c : cases) {
        engine::Streaming::Test::SetProgress(handle, c.progress);
        Step();
        EXPECT_EQ(panel->LoadingText->text(), c.text);
        EXPECT_NEAR(panel->LoadingImage->fill(), c.fill, 1e-4);
    }
    EXPECT_EQ(panel->canvasGroup->opacity(), 1);
    Jov::Events::PlayFab::OnProfileCreated.Call();
    EXPECT_EQ(panel->LoadingText->text(), "% 0");
}

class DialogManagerTest : public testing_support::EngineTest {
protected:
    DialogManagerTest() {
        engine::GameObject* root = NewObject("Dialogs");
        dialogs = root->Add<Jov::DialogManager>();
        engine::GameObject* box = engine::GameObject::Create("Box", root);
        dialogs->dialogPanel = box->Add<engine::PanelGroup>();
        dialogs->contentText = engine::GameObject::Create("Content", box)->Add<engine::Text>();
        box->SetActive(false);
        Step();
    }
    Jov::DialogManager* dialogs = nullptr;
};

TEST_F(DialogManagerTest, TypingTakesGameTimeHoldsWhilePausedAndNeverSplitsACharacter) {
    const std::string body = std::string(100, 'a') + std::string(50, '\xC3') ;  // filled below
    std::string text;
    for (int i = 0; i < 100; ++i) text += "a\xC3\xBC";  // 200 characters, 300 bytes
    dialogs->OpenDialog("Nobody", "Hi", text);
    const double start = engine::Time::gameTime();
    engine::Time::setTimeScale(0);
    Step(30);
    const std::string held = dialogs->contentText->text();
    Step(30);
    EXPECT_EQ(dialogs->contentText->text(), held);
    engine::Time::setTimeScale(1);
    while (dialogs->contentText->text() != text) {
        const std::string& shown = dialogs->contentText->text();
        ASSERT_TRUE(shown.empty() || static_cast<unsigned char>(shown.back()) != 0xC3) << "half a character";
        ASSERT_LT(engine::Time::gameTime() - start, 10);
        Step();
    }
    EXPECT_GE(engine::Time::gameTime() - start, 3 - kFrame);
    (void)body;
}

TEST_F(DialogManagerTest, OkClosesWhileTypingAndASecondBoxRemovesItself) {
    dialogs->OpenDialog("Nobody", "Hi", std::string(200, 'a'));
    Step();
    dialogs->StartRoutine(dialogs->ClosePanel());
    StepSeconds(0.5 + kFrame);
    EXPECT_FALSE(dialogs->dialogPanel->gameObject().activeSelf());
    auto* second = NewObject("Other")->Add<Jov::DialogManager>();
    Step();
    EXPECT_EQ(Jov::DialogManager::Instance.get(), dialogs);
    EXPECT_TRUE(second == nullptr || engine::World::FindNamed("Other") == nullptr);
}

}  // namespace
