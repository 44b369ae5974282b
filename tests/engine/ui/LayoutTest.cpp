#include <cmath>
#include <vector>

#include "engine/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/UiElement.h"

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using testing_support::ExpectRect;

class LayoutTest : public testing_support::EngineTest {
protected:
    RectTransform* NewRect(GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                           Vector2 offset = {}) {
        RectTransform* r = GameObject::Create("rect", parent)->Add<RectTransform>();
        r->setAnchorMin(anchorMin);
        r->setAnchorMax(anchorMax);
        r->setPivot(pivot);
        r->setSize(size);
        r->setAnchorOffset(offset);
        return r;
    }
};

TEST_F(LayoutTest, ScaleFactorFollowsTheReferenceSizeAndMatch) {
    struct Case {
        int width, height;
        Vector2 reference;
        float match, expected;
    };
    const std::vector<Case> cases = {
        {1920, 1080, {0, 0}, 0.5f, 1},           {1920, 1080, {1280, 720}, 0.3f, 1.5f},
        {2400, 1080, {1920, 1080}, 0, 1.25f},    {2400, 1080, {1920, 1080}, 1, 1},
        {2400, 1080, {1920, 1080}, 0.5f, std::sqrt(1.25f)},
        {2400, 1080, {1920, 1080}, 7, 1},  // match clamped to 1
    };
    Canvas* canvas = NewObject("canvas")->Add<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        engine::App::Test::SetScreen(c.width, c.height);
        canvas->setReferenceSize(c.reference);
        canvas->setMatch(c.match);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.expected);
    }
}

TEST_F(LayoutTest, ScreenRectsFollowAnchorsPivotsAndTheCanvasScale) {
    // 1280 x 720 canvas units on the default 1920 x 1080 screen: 1.5 pixels a unit.
    GameObject* root = NewObject("canvas");
    root->Add<RectTransform>()->setSize({1, 1});  // ignored: the canvas sizes its root
    root->Add<Canvas>()->setReferenceSize({1280, 720});
    ExpectRect(root->Get<RectTransform>()->rect(), {-640, -360, 1280, 720});
    ExpectRect(root->Get<RectTransform>()->ScreenRect(), {0, 0, 1920, 1080});

    // Pinned to the top-right corner, 10 units in.
    RectTransform* corner = NewRect(root, {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10});
    ExpectRect(corner->rect(), {-100, -50, 100, 50});
    ExpectRect(corner->ScreenRect(), {1755, 990, 150, 75});

    // Stretched over the canvas: a full-screen block panel.
    RectTransform* cover = NewRect(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    ExpectRect(cover->ScreenRect(), {0, 0, 1920, 1080});

    // Stretched but 50 units in on every side, with a small square in its bottom-left corner.
    RectTransform* inset = NewRect(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100});
    ExpectRect(inset->rect(), {-590, -310, 1180, 620});
    RectTransform* square = NewRect(&inset->gameObject(), {0, 0}, {0, 0}, {0, 0}, {10, 10});
    ExpectRect(square->ScreenRect(), {75, 75, 15, 15});
    const auto corners = square->WorldCorners();
    EXPECT_EQ(corners[0], (engine::Vector3{75, 75, 0}));
    EXPECT_EQ(corners[2], (engine::Vector3{90, 90, 0}));

    // With no canvas above, the screen itself is the parent, in pixels.
    RectTransform* loose = NewRect(nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    ExpectRect(loose->ScreenRect(), {910, 490, 100, 100});
}

}  // namespace
