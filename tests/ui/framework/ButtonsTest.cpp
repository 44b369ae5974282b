/*
 * Covers the clickable widgets and the block that keeps a second button from being pressed right
 * after the first. In the main fixture a simulated tap goes through the event system, so a test
 * sees both what the tap hit and which listeners ran. A JovUIButton press starts three things
 * whose times overlap: a click sound event, a scale bounce, and a full-screen panel that swallows
 * taps for half a second. The remaining tests cover registration of the block manager and three
 * small widgets, each with its own little scene.
 */
#include <string>
#include <vector>

#include "core/events/groups/UIMenu.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "platform/uieffects/UIShiny.h"
#include "support/EngineTest.h"
#include "support/UiElement.h"
#include "ui/framework/CanvasBlockManager.h"
#include "ui/framework/HighlightButtonAnimation.h"
#include "ui/framework/JovButton.h"
#include "ui/framework/JovToggle.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/UIManager.h"

namespace {

using engine::EventSystem;
using engine::GameObject;
using testing_support::UiElement;

// A menu canvas with a press-animated button and a plain one, the scene's block on a canvas above it, and the UI
// singleton whose press curve makes one half of the bounce 0.4 s long.
class PressAnimatedButtonTest : public testing_support::EngineTest {
protected:
    static constexpr float kHalfPress = 0.4f;

    PressAnimatedButtonTest() {
        // A line from (0, 0) to (0.4, 1): its length sets the time of one half of the bounce, so
        // the way down and back takes 0.8 s in all.
        NewObject("UIManager")->Add<Jov::UIManager>()->animationCurve = engine::Curve::Linear(0, 0, kHalfPress, 1);

        GameObject* canvas = NewObject("MenuCanvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        animated = UiElement(canvas, "DriveButton", {0, 150}, {300, 100})->Add<Jov::JovUIButton>();
        animated->onClick.AddListener([this] { ++animatedClicks; });
        other = UiElement(canvas, "ShopButton", {0, -150}, {300, 100})->Add<engine::Button>();
        other->onClick.AddListener([this] { ++otherClicks; });

        // Made inactive, so the manager is created with its panel set, as a scene's is.
        GameObject* blockCanvas = NewObject("CanvasBlock");
        blockCanvas->SetActive(false);
        // The high sort order puts this canvas over the menu, which is at the default order, so a
        // raised panel receives the tap before any button does.
        blockCanvas->Add<engine::Canvas>()->setSortOrder(100);
        blockCanvas->Add<engine::RectTransform>();
        blockPanel = UiElement(blockCanvas, "BlockPanel", {}, {}, true);
        auto* rect = blockPanel->Get<engine::RectTransform>();
        // Anchors at opposite corners with no size of its own stretch the panel over the whole
        // canvas, so a tap on either button's position meets it.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        block = blockCanvas->Add<Jov::CanvasBlockManager>();
        block->_blockPanel = blockPanel;
        blockCanvas->SetActive(true);

        Jov::Events::UIMenu::ButtonClick += countClickSounds;
        Step();
    }
    // The click event and the time scale outlive the fixture. A handler left registered would
    // point into a destroyed object, and a test that ends at scale 0 would leave the next one
    // paused.
    ~PressAnimatedButtonTest() override {
        Jov::Events::UIMenu::ButtonClick -= countClickSounds;
        engine::Time::setTimeScale(1);
    }

    // Where a tap on the button lands: the button's object or what lies over it.
    std::string TapLandsOn(engine::Component& button) {
        // This is a real tap, not a query: if the button is hit, its listeners run and the
        // counters move.
        const EventSystem::PressResult press = EventSystem::Test::Tap(button.gameObject());
        return press.hit ? press.hit->name() : "";
    }

    Jov::JovUIButton* animated = nullptr;
    engine::Button* other = nullptr;
    GameObject* blockPanel = nullptr;
    Jov::CanvasBlockManager* block = nullptr;
    int animatedClicks = 0;
    int otherClicks = 0;
    int clickSounds = 0;
    // Kept as a member so the same handler object can be added in the constructor and removed in
    // the destructor.
    Jov::Handler<> countClickSounds{[this] { ++clickSounds; }};
};

// The second round runs at time scale 0, where a lift that counted game time would never come.
TEST_F(PressAnimatedButtonTest, AClickBlocksEveryOtherButtonForHalfASecondOfRealTimeAlsoWhenPaused) {
    for (double timeScale : {1.0, 0.0}) {
        SCOPED_TRACE(timeScale);
        animatedClicks = otherClicks = 0;
        engine::Time::setTimeScale(timeScale);
        EXPECT_EQ(TapLandsOn(*animated), "DriveButton");
        EXPECT_EQ(animatedClicks, 1);
        // At 0.4 s the half-second block is still up and takes the tap meant for the shop button.
        // At 0.55 s it has lifted and the same tap gets through.
        StepSeconds(0.4);
        EXPECT_EQ(TapLandsOn(*other), "BlockPanel");
        EXPECT_EQ(otherClicks, 0);
        StepSeconds(0.15);
        EXPECT_EQ(TapLandsOn(*other), "ShopButton");
        EXPECT_EQ(otherClicks, 1);
        StepSeconds(1);  // the bounce ends before the next round
    }
}

TEST_F(PressAnimatedButtonTest, ALockedButtonStillBlocksButRunsNoListener) {
    // The block hangs on the press and not on a successful click, so a locked button raises it
    // too. The checks at 0.45 s and 0.55 s enclose the usual half second.
    animated->setInteractable(false);
    EventSystem::Test::Tap(animated->gameObject());
    EXPECT_EQ(animatedClicks, 0);
    EXPECT_TRUE(blockPanel->activeSelf());
    StepSeconds(0.45);
    EXPECT_TRUE(blockPanel->activeSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(blockPanel->activeSelf());
}

TEST_F(PressAnimatedButtonTest, EveryBlockSchedulesItsOwnLiftAndTheEarliestWins) {
    // The long block is due to lift at 2 s, the default one, raised at 0.1 s, at 0.6 s. The later
    // call neither cancels nor extends the earlier one; whichever lift is due first takes the
    // panel down.
    block->BlockCanvas(2);
    StepSeconds(0.1);
    block->BlockCanvas();
    StepSeconds(0.45);
    EXPECT_TRUE(blockPanel->activeSelf()) << "0.55 s after the first block";
    StepSeconds(0.1);
    EXPECT_FALSE(blockPanel->activeSelf()) << "0.65 s after the first block";
    StepSeconds(1.5);
    EXPECT_FALSE(blockPanel->activeSelf()) << "the long block's lift finds the panel down";
}

TEST_F(PressAnimatedButtonTest, APressDuringTheBounceSoundsNoSecondTimeButItsClickLands) {
    for (double timeScale : {1.0, 0.0}) {
        SCOPED_TRACE(timeScale);
        engine::Time::setTimeScale(timeScale);
        clickSounds = animatedClicks = 0;
        EventSystem::Test::Tap(animated->gameObject());
        EXPECT_EQ(clickSounds, 1);
        StepSeconds(kHalfPress);
        // The end of the first half, 0.4 s in, is the lowest point of the bounce, so the scale is
        // compared with the full pressed scale here.
        EXPECT_NEAR(animated->transform().localScale().x, Jov::JovUIButton::kPressedScale, 1e-3);
        StepSeconds(0.2);  // the block has lifted, the bounce is on its way back
        EventSystem::Test::Tap(animated->gameObject());
        EXPECT_EQ(clickSounds, 1);
        EXPECT_EQ(animatedClicks, 2);
        // This reaches 0.9 s after the first tap. The first bounce ends at 0.8 s; had the tap at
        // 0.6 s started a new one, the scale would still be moving.
        StepSeconds(0.3);
        EXPECT_FALSE(animated->reset);
        EXPECT_FLOAT_EQ(animated->transform().localScale().x, 1);
        // Gives a block raised by the second tap at 0.6 s time to lift, so the next round's first
        // tap reaches the button.
        StepSeconds(0.5);
    }
}

using CanvasBlockManagerTest = testing_support::EngineTest;

TEST_F(CanvasBlockManagerTest, ANewManagerTakesOverOnlyOnceTheRegisteredOneIsGone) {
    auto* first = NewObject("FirstBlock")->Add<Jov::CanvasBlockManager>();
    EXPECT_EQ(Jov::CanvasBlockManager::instance.get(), first);
    NewObject("SecondBlock")->Add<Jov::CanvasBlockManager>();
    EXPECT_EQ(Jov::CanvasBlockManager::instance.get(), first) << "the live one stays registered";
    engine::World::Destroy(&first->gameObject());
    // Destruction takes effect with the frame, after which the registered instance counts as gone
    // and a newcomer may take its place.
    Step();
    GameObject* thirdObject = NewObject("ThirdBlock");
    thirdObject->SetActive(false);
    auto* third = thirdObject->Add<Jov::CanvasBlockManager>();
    third->_blockPanel = GameObject::Create("BlockPanel", thirdObject);
    thirdObject->SetActive(true);
    EXPECT_EQ(Jov::CanvasBlockManager::instance.get(), third);
    EXPECT_FALSE(third->_blockPanel->activeSelf()) << "the block starts lifted";
}

using SmallWidgetsTest = testing_support::EngineTest;

TEST_F(SmallWidgetsTest, AHeldButtonHandsItsPressReleaseAndClickToItsOwnEvents) {
    GameObject* canvas = NewObject("DashboardCanvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::RectTransform>();
    GameObject* wiper = UiElement(canvas, "WiperButton", {}, {120, 120});
    wiper->Add<engine::Button>();
    auto* forwarder = wiper->Add<Jov::JovButton>();
    std::vector<std::string> seen;
    forwarder->OnPointerDownEvent += [&seen] { seen.push_back("down"); };
    forwarder->OnPointerUpEvent += [&seen] { seen.push_back("up"); };
    forwarder->OnPointerClickEvent += [&seen] { seen.push_back("click"); };
    // The forwarder looks up the button on its own object during start-up, which the assertion
    // below relies on.
    Step();
    ASSERT_TRUE(forwarder->Button);
    EventSystem::Test::Tap(*wiper);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(forwarder->OnPointerDownEvent.name(), "OnPointerDownEvent");
}

TEST_F(SmallWidgetsTest, AToggleShowsItsHighlightWhileThePointerIsOverIt) {
    GameObject* object = NewObject("OptionToggle");
    auto* toggle = object->Add<engine::Toggle>();
    GameObject* highlight = GameObject::Create("Pressed", object);
    // Deactivated before the component is added, so its creation waits until pressedImage is set
    // and can then hide the highlight.
    object->SetActive(false);
    auto* hover = object->Add<Jov::JovToggle>();
    hover->pressedImage = highlight;
    std::vector<std::string> seen;
    // Each listener notes whether the highlight is visible at the moment it is called. That
    // exposes the order: on entering it is not shown yet, on leaving it is still shown.
    hover->onMouseEnter.AddListener([&] { seen.push_back(highlight->activeSelf() ? "enter, shown" : "enter"); });
    hover->onMouseExit.AddListener([&] { seen.push_back(highlight->activeSelf() ? "exit, shown" : "exit"); });
    object->SetActive(true);
    EXPECT_EQ(hover->toggle.get(), toggle);
    EXPECT_FALSE(highlight->activeSelf());
    engine::PointerData data;
    hover->OnPointerEnter(data);
    EXPECT_TRUE(highlight->activeSelf());
    hover->OnPointerExit(data);
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit, shown"})) << "the listeners run before the highlight";
}

// Beats fall about 0, 1, 2, 3 and 4 s after the start. The object is inactive from 1.1 s to 3.1 s,
// so the beats at 2 and 3 pass without a play, and the one at 4 makes the third.
TEST_F(SmallWidgetsTest, AHighlightKeepsItsBeatWhileInactiveAndShinesOnlyWhenActive) {
    GameObject* button = NewObject("OfferButton");
    auto* shine = GameObject::Create("Highlight", button)->Add<platform::uieffects::UIShiny>();
    auto* highlight = button->Add<Jov::HighlightButtonAnimation>();
    highlight->highlightImage = shine->gameObject().Add<engine::Image>();
    highlight->restartTime = 1;
    Step();
    EXPECT_EQ(shine->Plays(), 1);
    StepSeconds(1.1);
    EXPECT_EQ(shine->Plays(), 2);
    button->SetActive(false);
    StepSeconds(2);
    EXPECT_EQ(shine->Plays(), 2) << "two beats passed without a shine";
    button->SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(shine->Plays(), 3);
}

}  // namespace
