/*
 * Tests three timed pieces of the interface: the loading readout, the typed dialog box and the
 * logo flip-book. Each is given the texts, images and sounds it needs, then frames are stepped and
 * the visible result is read back. The readout follows a streaming handle whose progress the test
 * sets by hand; the dialog and the flip-book run on their own timers. Waits end on frame
 * boundaries, so the checks leave room on both sides of the expected moment.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/resources/Streaming.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "support/EngineTest.h"
#include "ui/framework/DialogManager.h"
#include "ui/framework/LoadingFadeAnimation.h"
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
    // A detached load advances just when the test says so, which lets each progress value be held
    // for a frame and read.
    auto handle = engine::Streaming::Test::DetachedLoad<engine::SceneInstance>(0.85f);
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, handle);
    const struct {
        float progress;
        const char* text;
        float fill;
    } cases[] = {{0.85f, "% 0", 0}, {0.95f, "% 50", 0.5f}, {1.0f, "% 100", 1}};
    // The bar shows (progress - 0.9) / 0.1, held at 0 below that: 0.85 gives 0, 0.95 gives 0.5 and
    // 1.0 gives 1.
    for (const auto& c : cases) {
        engine::Streaming::Test::SetProgress(handle, c.progress);
        Step();
        EXPECT_EQ(panel->LoadingText->text(), c.text);
        EXPECT_NEAR(panel->LoadingImage->fill(), c.fill, 1e-4);
    }
    // A finished load does not hide the panel by itself; it is still fully opaque at 100.
    EXPECT_EQ(panel->canvasGroup->opacity(), 1);
    // The profile event puts the readout back to zero at once, with no frame in between, although
    // the handle still stands at 1.0.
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
    // Each pair is a one-byte letter followed by a two-byte UTF-8 character, so a cut at an
    // arbitrary byte would often fall inside a character.
    for (int i = 0; i < 100; ++i) text += "a\xC3\xBC";  // 200 characters, 300 bytes
    dialogs->OpenDialog("Nobody", "Hi", text);
    const double start = engine::Time::gameTime();
    // At time scale 0 the frames go on but game time stands still. Thirty frames let the text
    // settle, and thirty more must add nothing to it.
    engine::Time::setTimeScale(0);
    Step(30);
    const std::string held = dialogs->contentText->text();
    Step(30);
    EXPECT_EQ(dialogs->contentText->text(), held);
    engine::Time::setTimeScale(1);
    while (dialogs->contentText->text() != text) {
        const std::string& shown = dialogs->contentText->text();
        // 0xC3 is the first byte of the two-byte character; a text ending in it has lost the
        // second byte.
        ASSERT_TRUE(shown.empty() || static_cast<unsigned char>(shown.back()) != 0xC3) << "half a character";
        // Bounds the loop: if typing stalls, the test fails after 10 s of game time instead of
        // running forever.
        ASSERT_LT(engine::Time::gameTime() - start, 10);
        Step();
    }
    // The full text may not appear sooner than 3 s, with one frame allowed for where the start was
    // read.
    EXPECT_GE(engine::Time::gameTime() - start, 3 - kFrame);
    (void)body;
}

TEST_F(DialogManagerTest, OkClosesWhileTypingAndASecondBoxRemovesItself) {
    dialogs->OpenDialog("Nobody", "Hi", std::string(200, 'a'));
    Step();
    // Closing starts one frame after opening, with most of the 200 characters still to come, so
    // the running typing must not keep the box open. The extra frame in the wait covers rounding
    // of the half second.
    dialogs->StartRoutine(dialogs->ClosePanel());
    StepSeconds(0.5 + kFrame);
    EXPECT_FALSE(dialogs->dialogPanel->gameObject().activeSelf());
    auto* second = NewObject("Other")->Add<Jov::DialogManager>();
    Step();
    // The first manager stays registered when a second one appears.
    EXPECT_EQ(Jov::DialogManager::Instance.get(), dialogs);
    EXPECT_TRUE(second == nullptr || engine::World::FindNamed("Other") == nullptr);
}

// The logo flip-book: a picture every one and a half physics steps, the sound after the eleventh, the final logo
// after the fiftieth.
TEST_F(LoadingPanelTest, TheLogoFlipBookPlaysItsSoundAndFinalLogoAtTheirPictures) {
    engine::Texture texture("logo", 1, 1);
    std::vector<std::unique_ptr<engine::Sprite>> pictures;
    engine::GameObject* root = NewObject("LoadingFade");
    root->Add<engine::PanelGroup>();
    engine::GameObject* finalLogo = engine::GameObject::Create("FinalLogo", root);
    auto* flipBook = root->Add<Jov::LoadingFadeAnimation>();
    for (int i = 0; i < 60; ++i) {
        // The vector owns the sprites and the flip-book is given plain pointers, so the vector has
        // to live as long as the flip-book plays.
        pictures.push_back(std::make_unique<engine::Sprite>("logo" + std::to_string(i), &texture,
                                                            engine::Rect::MinMaxRect(0, 0, 1, 1)));
        flipBook->_imgSet.emplace_back(pictures.back().get());
    }
    flipBook->LogoPanel = engine::GameObject::Create("Logo", root)->Add<engine::Image>();
    engine::AudioClip jingle("logo_jingle", 5);
    flipBook->_splashAudioSource = root->Add<engine::AudioSource>();
    flipBook->_splashAudioSource->setClip(&jingle);
    flipBook->finalLogo = finalLogo;

    // Waits end on frame boundaries, so each picture lasts at least its time and at most a frame more.
    const double picture = Jov::LoadingFadeAnimation::kStepFactor * engine::Time::fixedStep();
    // The checks come after 10, 15, 49 and 62 picture times. The first and third fall just before
    // the eleventh and fiftieth pictures can have ended. The second and fourth leave several
    // pictures' slack, because each picture may run up to a frame long and the delay adds up.
    StepSeconds(picture * 10);
    EXPECT_FALSE(flipBook->_splashAudioSource->playing()) << "not before the eleventh picture has shown";
    EXPECT_FALSE(finalLogo->activeSelf());
    StepSeconds(picture * 5);
    EXPECT_TRUE(flipBook->_splashAudioSource->playing());
    StepSeconds(picture * 34);
    EXPECT_FALSE(finalLogo->activeSelf()) << "not before the fiftieth picture has shown";
    StepSeconds(picture * 13);
    EXPECT_TRUE(finalLogo->activeSelf());
}

}  // namespace
