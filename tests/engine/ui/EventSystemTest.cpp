/*
 * Drives EventSystem with simulated taps, drags and held pointers, and checks which element is
 * hit, what clicks, and when the hit targets are collected again. The fixture builds scenes from
 * canvases, elements and buttons; its buttons write their names to a shared clicks list. Pointer
 * input set through Input::Test is handled in the frames that Step runs, so changes that belong to
 * separate frames need a Step between them. The later tests compare rebuild counters before and
 * after a change, to tell an untouched target list, an update in place and a full collection
 * apart.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/IColliderPressHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayoutStamp.h"
#include "support/EngineTest.h"
#include "support/UiElement.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::EventSystem;
using engine::GameObject;
using engine::PanelGroup;
using engine::RectTransform;
using engine::Vector2;

// The screen is 1920 x 1080; a canvas without a reference size lays out in pixels from the screen's centre.
constexpr Vector2 kCentre{960, 540};

// Keeps the handler calls in the order they came, so a test can compare the whole press, drag and
// release sequence. It is a component so that it can sit on the same object as the collider.
class PressLog : public engine::Component, public engine::IColliderPressHandler {
public:
    void OnColliderPress() override { calls.push_back("press"); }
    void OnColliderDrag() override { calls.push_back("drag"); }
    void OnColliderRelease() override { calls.push_back("release"); }
    std::vector<std::string> calls;
};

// The helpers are public because the case lambdas reach them through an EventSystemTest reference,
// which code in a derived test class could not do if they were protected.
class EventSystemTest : public testing_support::EngineTest {
public:
    GameObject* NewCanvas(const std::string& name, int sortOrder = 0) {
        GameObject* canvas = NewObject(name);
        canvas->Add<Canvas>()->setSortOrder(sortOrder);
        canvas->Add<RectTransform>();
        return canvas;
    }
    // With picture false the element serves as a container that a tap does not hit by itself, as
    // the scenes with "EmptyScreen" and "Content" rely on.
    GameObject* Element(GameObject* parent, const std::string& name, Vector2 offset, Vector2 size,
                        bool picture = true) {
        return testing_support::UiElement(parent, name, offset, size, picture);
    }
    Button* NewButton(GameObject* parent, const std::string& name, Vector2 offset = {}) {
        auto* button = Element(parent, name, offset, {200, 80})->Add<Button>();
        // The name is captured by value because the listener runs long after this parameter is
        // gone.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ATapGoesToTheTopmostElementThatBlocksInputAndOnlyAnInteractableButtonClicks) {
    // What catches a tap and what clicks are separate results: "Block" stops the tap without
    // having a button, and "Play" in a locked group is hit but stays silent. A null clicked
    // expects an empty click list.
    struct Case {
        const char* what;
        // Builds the scene and returns the button tapped.
        Button* (*build)(EventSystemTest&);
        const char* caught;   // the element hit
        const char* clicked;  // the button clicked, or none
    };
    const std::vector<Case> cases = {
        {"a full-screen block panel over a button catches the tap",
         [](EventSystemTest& t) {
             GameObject* canvas = t.NewCanvas("canvas");
             Button* button = t.NewButton(canvas, "Play");
             // The size is zero, but the anchors set next run from corner to corner of the canvas,
             // so the element still covers all of it.
             GameObject* block = t.Element(canvas, "Block", {}, {0, 0});
             block->Get<RectTransform>()->setAnchorMin({0, 0});
             block->Get<RectTransform>()->setAnchorMax({1, 1});
             return button;
         },
         "Block", nullptr},
        {"a button in a group that is not interactable takes the tap but does not click",
         [](EventSystemTest& t) {
             GameObject* screen = t.Element(t.NewCanvas("canvas"), "Screen", {}, {800, 600}, false);
             screen->Add<PanelGroup>()->setInteractable(false);
             return t.NewButton(screen, "Play");
         },
         "Play", nullptr},
        {"of two overlapping canvases the higher sort order wins, though made first",
         [](EventSystemTest& t) {
             t.NewButton(t.NewCanvas("top", 5), "Top");
             // The lower button is returned on purpose: the tap is aimed at its position, and
             // "Top" lies at the same place.
             return t.NewButton(t.NewCanvas("bottom", 0), "Bottom");
         },
         "Top", "Top"},
        {"within one canvas the later sibling wins",
         [](EventSystemTest& t) {
             GameObject* canvas = t.NewCanvas("canvas");
             Button* first = t.NewButton(canvas, "First");
             // 200 wide and shifted by 50, it spans -50 to 150 around the centre, so it covers the
             // middle of "First", where the tap lands.
             t.NewButton(canvas, "Second", {50, 0});
             return first;
         },
         "Second", "Second"},
        {"a hidden group over a button lets the tap through",
         [](EventSystemTest& t) {
             GameObject* canvas = t.NewCanvas("canvas");
             Button* under = t.NewButton(canvas, "Under");
             GameObject* hidden = t.Element(canvas, "Hidden", {}, {800, 600});
             auto* group = hidden->Add<PanelGroup>();
             group->setOpacity(0);
             group->setInteractable(false);
             // "Hidden" has a picture of its own and holds a button, and both lie over "Under".
             // With input blocking off for the group, neither of them catches the tap.
             group->setBlocksInput(false);
             t.NewButton(hidden, "Covered");
             return under;
         },
         "Under", "Under"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These are the root names the cases use. The previous scene must go before the next is
        // built, or its buttons would still lie at the centre and catch the tap. Names not found
        // give null and are skipped.
        for (GameObject* root : {engine::World::FindNamed("canvas"), engine::World::FindNamed("top"),
                                 engine::World::FindNamed("bottom")})
            if (root) engine::World::DestroyNow(root);
        clicks.clear();
        Button* tapped = c.build(*this);

        const auto press = EventSystem::Test::Tap(tapped->gameObject());
        // Has to be an ASSERT, since the next line dereferences the hit.
        ASSERT_TRUE(press.hit);
        EXPECT_EQ(press.hit->name(), c.caught);
        EXPECT_EQ(clicks, c.clicked ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
        EXPECT_EQ(press.clicked, c.clicked != nullptr);
    }
}

TEST_F(EventSystemTest, WithNoUiElementHitTheColliderUnderTheMainCamerasRayIsPressed) {
    GameObject* cameraObject = NewObject("camera");
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    cameraObject->Add<engine::Camera>();
    // The camera stands back along z with the box at the origin, so the ray through the screen's
    // centre meets the box.
    cameraObject->transform().setPosition({0, 0, -10});
    GameObject* box = NewObject("box");
    box->Add<engine::BoxCollider>()->size = {4, 4, 1};
    auto* log = box->Add<PressLog>();
    GameObject* canvas = NewCanvas("canvas");
    Element(canvas, "EmptyScreen", {}, {0, 0}, false);  // a screen with nothing to hit
    Step();

    const auto empty = EventSystem::Test::TapAt(kCentre);
    EXPECT_FALSE(empty.hit);
    ASSERT_TRUE(empty.collider);
    EXPECT_EQ(&empty.collider->gameObject(), box);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"press", "release"}));

    // The same point is tapped again with a button now over the box. The UI hit has to win, so the
    // log must stay empty while the button clicks.
    log->calls.clear();
    NewButton(canvas, "Above");
    const auto onButton = EventSystem::Test::TapAt(kCentre);
    EXPECT_TRUE(onButton.hit);
    EXPECT_FALSE(onButton.collider);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});

    // A held finger: over the UI while on the button, dragging the collider every frame once off it.
    engine::Input::Test::PressPointer(kCentre);
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    engine::Input::Test::ReleasePointer();
    Step();
    // The button is 80 high, so it ends 40 from the centre; 120 up is clear of it but still over
    // the box.
    engine::Input::Test::PressPointer(kCentre + Vector2{0, 120});
    // The first of the two frames delivers the press and the second the drag; the release comes
    // with the Step after ReleasePointer.
    Step(2);
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
    engine::Input::Test::ReleasePointer();
    Step();
    // The log was last cleared before the button was added, so this also shows that the held press
    // on the button never reached the collider.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"press", "drag", "release"}));
}

TEST_F(EventSystemTest, ADragOnAChildThatTakesNoDragsMovesTheParentScrollView) {
    GameObject* canvas = NewCanvas("canvas");
    GameObject* view = Element(canvas, "View", {}, {400, 400});
    auto* scroll = view->Add<engine::ScrollView>();
    scroll->horizontal = false;
    // Without inertia the content rests where the drag leaves it, so the exact positions checked
    // below don't depend on how many frames follow.
    scroll->inertia = false;
    GameObject* content = Element(view, "Content", {0, 0}, {400, 1200}, false);
    // With the pivot on the top edge, the offset of 200 set next, half the view's height of 400,
    // puts the content's top edge level with the view's.
    content->Get<RectTransform>()->setPivot({0.5f, 1});
    content->Get<RectTransform>()->setAnchorOffset({0, 200});  // its top at the view's top
    scroll->setContent(content->Get<RectTransform>());
    NewButton(content, "Row", {0, -100});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1) << "the top shows";

    // "Probe" has the same place and size as "Row" and is the later sibling, so it is the one that
    // a press here goes down on. Reading its screen rectangle saves working the point out by hand.
    const Vector2 row = NewButton(content, "Probe", {0, -100})->Get<RectTransform>()->ScreenRect().center();
    EventSystem::Test::Drag(row, row + Vector2{0, 200}, 4);
    // The drag is played out over frames: throughout these tests Step gets two more than the last
    // argument of Drag, and the results are read only afterwards.
    Step(6);
    // The content is 1200 high in a view of 400, which leaves 800 to scroll; moving 200 of them
    // from the top gives 1 - 200 / 800 = 0.75.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.75f, 1e-4) << "200 of 800 hidden pixels scrolled";
    EXPECT_TRUE(clicks.empty()) << "a drag that ends off the pressed button clicks nothing";

    // A short drag: the row follows the finger, so it is lifted over the row it went down on.
    const Vector2 moved = row + Vector2{0, 200};
    EventSystem::Test::Drag(moved, moved + Vector2{0, 30}, 3);
    Step(5);
    // The two drags add up to 230 pixels, and 1 - 230 / 800 = 0.7125.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.7125f, 1e-4);
    // The last child is "Probe". The finger and the content both moved by 30, so the release is
    // over the very button that was pressed, and only the drag can be what keeps it from clicking.
    EXPECT_EQ(EventSystem::Current().HitAt(moved + Vector2{0, 30}), content->children().back().get());
    EXPECT_TRUE(clicks.empty()) << "scrolling a list by a row is no press of the row";
}

// A trigger is a drag handler whatever entries it holds: its drag entries run, and the view under it stays.
TEST_F(EventSystemTest, ADragStartedOnAnEventTriggerIsTheTriggersEvenWithoutABeginDragEntry) {
    GameObject* canvas = NewCanvas("canvas");
    GameObject* view = Element(canvas, "View", {}, {400, 400});
    auto* scroll = view->Add<engine::ScrollView>();
    scroll->horizontal = false;
    GameObject* content = Element(view, "Content", {0, 0}, {400, 1200}, false);
    scroll->setContent(content->Get<RectTransform>());
    // Centred in the content and thus at the screen's centre, where the drag starts. It reaches
    // only 50 from there, so the drag of 150 leaves it and must still be delivered to it.
    GameObject* knob = Element(content, "Knob", {}, {100, 100});
    auto* trigger = knob->Add<engine::EventTrigger>();
    std::vector<std::string> seen;
    trigger->AddEntry(engine::EventTrigger::Kind::Drag, [&seen](engine::PointerData&) { seen.push_back("drag"); });
    trigger->AddEntry(engine::EventTrigger::Kind::EndDrag, [&seen](engine::PointerData&) { seen.push_back("end"); });
    const Vector2 before = content->Get<RectTransform>()->anchorOffset();

    EventSystem::Test::Drag(kCentre, kCentre + Vector2{0, 150}, 3);
    Step(5);
    // At least one drag and the end are required, but the number of drags is left open. Stopping
    // here also keeps back() from being called on an empty vector.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), "end");
    EXPECT_EQ(content->Get<RectTransform>()->anchorOffset(), before) << "the view does not scroll";
}

// The buttons are 200 wide, so they span -400 to -200 and 200 to 400 from the centre and leave a
// gap between them.
TEST_F(EventSystemTest, APressAndAReleaseOnTwoDifferentButtonsClickNeither) {
    GameObject* canvas = NewCanvas("canvas");
    NewButton(canvas, "Left", {-300, 0});
    NewButton(canvas, "Right", {300, 0});
    engine::Input::Test::PressPointer(kCentre + Vector2{-300, 0});
    // The press, the move and the release each get a frame of their own, so the press is taken by
    // "Left" before the pointer reaches "Right".
    Step();
    engine::Input::Test::MovePointer(kCentre + Vector2{300, 0});
    Step();
    engine::Input::Test::ReleasePointer();
    Step();
    EXPECT_TRUE(clicks.empty());

    // There is no Step between the two calls: a press and a release that fall within a single
    // frame must still make a click.
    engine::Input::Test::PressPointer(kCentre + Vector2{300, 0});
    engine::Input::Test::ReleasePointer();
    Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"Right"}) << "down and up on one button clicks it";
}

TEST_F(EventSystemTest, ScreenPointsBecomeLocalPointsOnOverlayAndCameraCanvases) {
    // Overlay, with a reference size half the screen's: one canvas unit is two pixels.
    GameObject* overlay = NewCanvas("overlay");
    overlay->Get<Canvas>()->setReferenceSize({960, 540});
    // At two pixels to the unit, the panel's centre is 200 pixels right of the screen's centre and
    // its 100 units cover 100 to 300 pixels.
    auto* onOverlay = Element(overlay, "Panel", {100, 0}, {100, 100})->Get<RectTransform>();
    Vector2 local;
    // From the panel's centre at 200, the point lies 40 pixels right and 20 up, which halves to
    // (20, 10) in local units. The bare centre of the screen, tested below, is left of the panel's
    // edge at 100.
    ASSERT_TRUE(onOverlay->ScreenPointToLocalPoint(kCentre + Vector2{240, 20}, nullptr, local));
    EXPECT_NEAR(local.x, 20, 1e-3);
    EXPECT_NEAR(local.y, 10, 1e-3);
    EXPECT_TRUE(onOverlay->ContainsScreenPoint(kCentre + Vector2{240, 20}, nullptr));
    EXPECT_FALSE(onOverlay->ContainsScreenPoint(kCentre, nullptr));

    // Camera mode, seen through a camera that draws into a texture of half the screen's size.
    engine::RenderTexture target(960, 540);
    auto* camera = NewObject("camera")->Add<engine::Camera>();
    camera->targetTexture = &target;
    GameObject* cameraCanvas = NewCanvas("cameraCanvas");
    cameraCanvas->Get<Canvas>()->setRenderMode(Canvas::RenderMode::Camera);
    auto* onCamera = Element(cameraCanvas, "Panel", {}, {100, 100})->Get<RectTransform>();
    // The canvas has no world camera yet and none is passed, so the conversion has to report
    // failure. The same point works further down, once the canvas has a camera to fall back on.
    EXPECT_FALSE(onCamera->ScreenPointToLocalPoint({480, 270}, nullptr, local)) << "no camera to see it through";
    // The point is in pixels of the 960 x 540 texture, whose centre is (480, 270). The canvas is
    // 1920 units across, so a texture pixel is two units and (10, 5) becomes (20, 10).
    ASSERT_TRUE(onCamera->ScreenPointToLocalPoint({480 + 10, 270 + 5}, camera, local));
    EXPECT_NEAR(local.x, 20, 1e-3);
    EXPECT_NEAR(local.y, 10, 1e-3);
    cameraCanvas->Get<Canvas>()->setWorldCamera(camera);
    EXPECT_TRUE(onCamera->ContainsScreenPoint({480, 270}, nullptr)) << "the canvas's own camera";
}

}  // namespace

namespace {

// The targets are collected again only when something hit testing reads has changed: a write of the value held
// changes nothing, and a real change costs one collection, after which the hit follows it.
TEST_F(EventSystemTest, TargetsAreCollectedAgainOnlyOnAFrameInWhichTheLayoutTreeOrScreenChanged) {
    // The write function gets the hidden panel, the button and a second element of a fresh scene;
    // rebuilds is how many collections the frames after it may cost.
    struct Case {
        const char* what;
        void (*write)(GameObject& panel, GameObject& button, GameObject& other);
        long long rebuilds;
    };
    const std::vector<Case> cases = {
        {"nothing written", [](GameObject&, GameObject&, GameObject&) {}, 0},
        {"every rect field written with the value it holds",
         [](GameObject&, GameObject& button, GameObject&) {
             auto* rect = button.Get<RectTransform>();
             rect->setAnchorMin(rect->anchorMin());
             rect->setAnchorMax(rect->anchorMax());
             rect->setPivot(rect->pivot());
             // Adding a zero vector makes this a computed value that equals the held one, so it is
             // the value that counts and not where it came from.
             rect->setAnchorOffset(rect->anchorOffset() + Vector2{0, 0});
             rect->setSize(rect->size());
         },
         0},
        {"a hidden panel switched off again, and its opacity written",
         [](GameObject& panel, GameObject&, GameObject&) {
             auto* group = panel.Get<PanelGroup>();
             // These are the values the scene setup below gives the panel, so the writes change
             // nothing.
             group->setOpacity(0);
             group->setInteractable(false);
             group->setBlocksInput(false);
             group->setIgnoreParents(group->ignoreParents());
         },
         0},
        {"the canvas's settings and a picture's switch written as they are",
         [](GameObject& panel, GameObject& button, GameObject&) {
             auto* canvas = panel.parent()->Get<Canvas>();
             canvas->setSortOrder(canvas->sortOrder());
             canvas->setReferenceSize(canvas->referenceSize());
             canvas->setMatch(canvas->match());
             canvas->setRenderMode(canvas->renderMode());
             canvas->setWorldCamera(canvas->worldCamera());
             button.Get<engine::Image>()->setRaycastTarget(true);
         },
         0},
        {"an object put at the place it holds among its siblings",
         [](GameObject&, GameObject&, GameObject& other) { other.SetSiblingIndex(other.SiblingIndex()); }, 0},
        {"the hidden panel shown",
         [](GameObject& panel, GameObject&, GameObject&) {
             // Three real changes fall in one frame and are to share one collection.
             panel.Get<PanelGroup>()->setOpacity(1);
             panel.Get<PanelGroup>()->setInteractable(true);
             panel.Get<PanelGroup>()->setBlocksInput(true);
         },
         1},
        {"a size changed by a hundredth of a unit",
         [](GameObject&, GameObject& button, GameObject&) {
             auto* rect = button.Get<RectTransform>();
             // Even a difference this small must count as a change; a comparison with a generous
             // tolerance would miss it.
             rect->setSize(rect->size() + Vector2{0.01f, 0});
         },
         1},
        {"two fields moved in one frame",
         [](GameObject&, GameObject& button, GameObject&) {
             button.Get<RectTransform>()->setAnchorOffset({300, 0});
             button.Get<RectTransform>()->setPivot({0, 0});
         },
         1},
        {"the other element brought to the front",
         [](GameObject&, GameObject&, GameObject& other) { other.SetSiblingIndex(0); }, 1},
        {"the other element hidden", [](GameObject&, GameObject&, GameObject& other) { other.SetActive(false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty world, so no element or pending change of the previous
        // scene adds to the count.
        RestartRuntime();
        GameObject* canvas = NewCanvas("canvas");
        GameObject* panel = Element(canvas, "Hidden", {}, {0, 0});
        panel->Get<RectTransform>()->setAnchorMin({0, 0});
        panel->Get<RectTransform>()->setAnchorMax({1, 1});
        auto* group = panel->Add<PanelGroup>();
        group->setOpacity(0);
        group->setInteractable(false);
        group->setBlocksInput(false);
        Button* button = NewButton(canvas, "Play");
        GameObject* other = Element(canvas, "Other", {0, -300}, {100, 100});
        // Lets the collection caused by building the scene happen before the counter is read.
        Step(2);
        const long long before = EventSystem::Test::TargetRebuilds();
        c.write(*panel, button->gameObject(), *other);
        // Three frames rather than one, so that a change which went on causing collections in
        // later frames would show up as a count above 1.
        Step(3);
        EXPECT_EQ(EventSystem::Test::TargetRebuilds() - before, c.rebuilds);
    }
}

TEST_F(EventSystemTest, AfterAnElementMovesTheNextFrameHitsItWhereItNowIs) {
    GameObject* canvas = NewCanvas("canvas");
    Button* button = NewButton(canvas, "Play");
    Step();
    EXPECT_EQ(EventSystem::Current().HitAt(kCentre), &button->gameObject());
    // The button reaches 100 to either side, so after moving 400 it no longer covers the centre. A
    // stale rectangle would fail both checks below.
    button->Get<RectTransform>()->setAnchorOffset({400, 0});
    Step();
    EXPECT_EQ(EventSystem::Current().HitAt(kCentre), nullptr);
    EXPECT_EQ(EventSystem::Current().HitAt(kCentre + Vector2{400, 0}), &button->gameObject());
}

// A frame in which only rects moved updates the moved elements' rectangles in place, and hits exactly as collecting
// every target again would: where an element now is and no longer where it was, a child moved with its parent,
// overlapping targets in their order, and content clipped by its scroll view's viewport.
TEST_F(EventSystemTest, MovedElementsAreUpdatedInPlaceAndHitAsAFreshCollectionWould) {
    GameObject* canvas = NewCanvas("canvas");
    GameObject* parent = Element(canvas, "Parent", {-300, 0}, {300, 300});
    GameObject* child = Element(parent, "Child", {100, 0}, {80, 80});
    GameObject* over = Element(canvas, "Over", {400, 0}, {200, 200});  // later in the tree: on top where they meet
    GameObject* view = Element(canvas, "View", {0, 350}, {400, 200});
    auto* scroll = view->Add<engine::ScrollView>();
    // The view clips its content to its own rectangle, x from -200 to 200 around the centre. "Row"
    // starts at -350 to -250, wholly outside it.
    scroll->setViewport(view->Get<RectTransform>());
    GameObject* content = Element(view, "Content", {}, {1200, 200}, false);
    scroll->setContent(content->Get<RectTransform>());
    Element(content, "Row", {-300, 0}, {100, 100});
    Step();

    // Every 40 pixels over the screen, what a tap there hits.
    const auto hits = [] {
        std::vector<std::string> seen;
        // The grid has 48 columns and 27 rows, 1296 points in all. It catches differences at
        // places that the hand-picked points of a case don't cover.
        for (float x = 20; x < 1920; x += 40)
            for (float y = 20; y < 1080; y += 40) {
                const GameObject* hit = EventSystem::Current().HitAt({x, y});
                seen.push_back(hit ? hit->name() : "");
            }
        return seen;
    };
    const auto at = [](Vector2 offset) {
        const GameObject* hit = EventSystem::Current().HitAt(kCentre + offset);
        return hit ? hit->name() : std::string("nothing");
    };
    // The cases run on one scene without a reset, so each starts from where the last left the
    // elements, and reordering them would change what is hit. The moves capture local objects,
    // which is why they are std::function here and not plain function pointers. inPlace tells
    // whether the move may be handled without a full collection.
    struct Case {
        const char* what;
        std::function<void()> move;
        bool inPlace;
        std::vector<std::pair<Vector2, std::string>> expect;  // offsets from the centre and what they hit
    };
    const std::vector<Case> cases = {
        {"the parent moved under the element over it, its child with it",
         [&] { parent->Get<RectTransform>()->setAnchorOffset({200, 0}); }, true,
         {{{-300, 0}, "nothing"},
          {{-200, 0}, "nothing"},
          {{100, 0}, "Parent"},
          {{280, 0}, "Child"},
          {{320, 0}, "Over"}}},
        {"the child moved out of the parent",
         [&] { child->Get<RectTransform>()->setAnchorOffset({0, -250}); }, true,
         {{{200, -250}, "Child"}, {{280, 0}, "Parent"}, {{320, 0}, "Over"}}},
        {"a size and a pivot changed in one frame on two elements",
         [&] {
             over->Get<RectTransform>()->setSize({40, 40});
             // With the pivot on its left edge the parent spans 200 to 500, and its centre moves
             // from 200 to 350, taking the child along. "Over", cut down to 380 to 420, leaves the
             // parent visible on either side.
             parent->Get<RectTransform>()->setPivot({0, 0.5f});
         },
         true,
         {{{330, 0}, "Parent"},
          {{400, 0}, "Over"},
          {{450, 0}, "Parent"},
          {{350, -250}, "Child"},
          {{200, -250}, "nothing"}}},
        {"the content scrolled: its row half into the viewport, and clipped by it",
         [&] { content->Get<RectTransform>()->setAnchorOffset({100, 0}); }, true,
         {{{-175, 350}, "Row"}, {{-225, 350}, "nothing"}, {{0, 350}, "View"}}},
        {"the viewport moved: taken whole, as it clips elements outside its own tree",
         [&] { view->Get<RectTransform>()->setAnchorOffset({0, 300}); }, false,
         {{{-175, 300}, "Row"}, {{-225, 300}, "nothing"}}},
        {"the viewport taken away: the content clipped no more",
         [&] { scroll->setViewport(nullptr); }, false,
         {{{-175, 300}, "Row"}, {{-225, 300}, "Row"}}},
        {"the viewport given back", [&] { scroll->setViewport(view->Get<RectTransform>()); }, false,
         {{{-175, 300}, "Row"}, {{-225, 300}, "nothing"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long long rebuilds = EventSystem::Test::TargetRebuilds();
        const long long full = EventSystem::Test::FullTargetRebuilds();
        c.move();
        Step();
        // TargetRebuilds goes up for an update in place as well as for a full collection; the next
        // check, on the full count, tells the two apart.
        EXPECT_EQ(EventSystem::Test::TargetRebuilds() - rebuilds, 1);
        EXPECT_EQ(EventSystem::Test::FullTargetRebuilds() - full, c.inPlace ? 0 : 1);
        for (const auto& [offset, name] : c.expect) EXPECT_EQ(at(offset), name) << offset.x << ", " << offset.y;
        const std::vector<std::string> updated = hits();
        // Forces a full collection on the next hit test, without a frame in between. The grid
        // taken before it came from the updated targets and serves as the value to match.
        engine::UiLayoutStamp::Touch();
        EXPECT_EQ(hits(), updated) << "as a fresh collection hits";
        // Exactly one more than before the touch: the 1296 hit tests of the second grid share a
        // single collection, and those of the first needed none.
        EXPECT_EQ(EventSystem::Test::FullTargetRebuilds() - full, c.inPlace ? 1 : 2);
    }
}

}  // namespace
