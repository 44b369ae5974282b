/*
 * Checks where a layout group puts its children, how it follows changes to them, and that presses
 * land where the rows are drawn. The fixture builds a canvas holding one group, and the tests add
 * rows to it or hang a second list beside or inside it. Expected positions are screen pixels with
 * y growing upwards, so a vertical list starts at the highest y and counts down. Most checks read
 * a rectangle straight after a change, without running a frame, so the layout has to be up to date
 * whenever it is read.
 */
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "support/UiElement.h"

namespace layout_group_test {

using engine::GameObject;
using engine::LayoutGroup;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using testing_support::ExpectRect;

// A 600 x 400 group in the middle of a 1920 x 1080 screen: its top-left corner is at (660, 740).
class LayoutGroupTest : public testing_support::EngineTest {
protected:
    // The base fixture is set up first, before any object is made. With no reference size on the
    // canvas, one unit is one pixel.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = NewObject("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<RectTransform>();
        content = testing_support::UiElement(canvas, "Content", {}, {600, 400}, false);
        group = content->Add<LayoutGroup>();
    }
    RectTransform* Row(const std::string& name, Vector2 size) {
        return testing_support::UiElement(content, name, {}, size)->Get<RectTransform>();
    }
    GameObject* content = nullptr;
    LayoutGroup* group = nullptr;
};

TEST_F(LayoutGroupTest, ChildrenStandOneAfterAnotherInsideThePaddingWithTheSpacingBetween) {
    using K = LayoutGroup::Kind;
    using A = LayoutGroup::Alignment;
    struct Case {
        const char* name;
        K kind;
        LayoutGroup::Padding padding;
        Vector2 spacing;
        A alignment;
        int columns;
        std::vector<Vector2> sizes;
        std::vector<Rect> expected;  // screen rects
    };
    // A rect is given by its bottom-left corner and size. In the first case the left padding of 10
    // gives x = 660 + 10, and the top padding of 30 gives y = 740 - 30 - 50 = 660; the next row is
    // at 660 - 5 - 60 = 595. The 99s are spacings across the list's direction, which must have no
    // effect. In the horizontal case the rows and the gap take 310 of 600, so the first starts at
    // 660 + 145 = 805.
    const std::vector<Case> cases = {
        {"vertical from the top left", K::Vertical, {10, 20, 30, 40}, {99, 5}, A::UpperLeft, 0,
         {{100, 50}, {200, 60}},
         {{670, 660, 100, 50}, {670, 595, 200, 60}}},
        {"vertical centred across, from the bottom", K::Vertical, {}, {0, 10}, A::LowerCenter, 0,
         {{100, 50}, {200, 60}},
         {{910, 410, 100, 50}, {860, 340, 200, 60}}},
        {"horizontal in the middle", K::Horizontal, {}, {10, 99}, A::MiddleCenter, 0,
         {{100, 50}, {200, 60}},
         {{805, 515, 100, 50}, {915, 510, 200, 60}}},
        {"grid of two columns, centred in the cells", K::Grid, {10, 10, 10, 10}, {10, 20}, A::UpperLeft, 2,
         {{80, 60}, {80, 60}, {80, 60}},
         {{680, 650, 80, 60}, {790, 650, 80, 60}, {680, 530, 80, 60}}},
        {"grid of as many columns as fit the width", K::Grid, {}, {0, 0}, A::UpperLeft, 0,
         {{250, 100}, {250, 100}, {250, 100}},
         {{660, 640, 250, 100}, {910, 640, 250, 100}, {660, 540, 250, 100}}},
    };
    group->setCellSize({100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Children are removed from the last index down, so the indices still to be visited do not
        // shift. The test before the decrement ends the unsigned count at zero, also when there
        // are no children.
        for (std::size_t i = content->ChildCount(); i-- > 0;) engine::World::DestroyNow(content->Child(i));
        group->setKind(c.kind);
        group->setPadding(c.padding);
        group->setSpacing(c.spacing);
        group->setChildAlignment(c.alignment);
        group->setColumns(c.columns);
        // With columns at 0 the width decides: two cells of 250 fit into 600, so the third child
        // wraps to a second row. With two columns and cells of 100, an 80 x 60 child sits 10 in
        // from the sides and 20 from the top and bottom.
        if (c.kind == K::Grid) group->setCellSize(c.columns ? Vector2{100, 100} : Vector2{250, 100});
        std::vector<RectTransform*> rows;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) rows.push_back(Row("Row" + std::to_string(i), c.sizes[i]));
        // The layout keeps a child's own anchors and pivot and moves only its offset.
        rows.back()->setAnchorMin({1, 1});
        rows.back()->setAnchorMax({1, 1});
        rows.back()->setPivot({0, 0.25f});
        // No layout call comes before this, so reading a screen rect must already give the
        // position after the last row's new anchors and pivot.
        for (std::size_t i = 0; i < rows.size(); ++i) ExpectRect(rows[i]->ScreenRect(), c.expected[i]);
    }
}

TEST_F(LayoutGroupTest, RowsAddedSwitchedOffResizedOrRemovedLeaveNoGapAndAFingerReachesEach) {
    group->setSpacing({0, 10});
    std::vector<std::string> clicks;
    std::vector<GameObject*> rows;
    for (const char* name : {"A", "B", "C"}) {
        GameObject* row = testing_support::UiElement(content, name, {}, {600, 100});
        // The listener copies the pointer, which stays valid after the loop because it points to a
        // string literal.
        row->Add<engine::Button>()->onClick.AddListener([&clicks, name] { clicks.emplace_back(name); });
        rows.push_back(row);
    }
    const auto top = [](GameObject* row) { return row->Get<RectTransform>()->ScreenRect().yMax(); };
    // Each row is 100 high with a gap of 10, so the tops are 110 apart.
    EXPECT_FLOAT_EQ(top(rows[0]), 740);
    EXPECT_FLOAT_EQ(top(rows[1]), 630);
    EXPECT_FLOAT_EQ(top(rows[2]), 520);
    for (GameObject* row : rows) EXPECT_TRUE(engine::EventSystem::Test::Tap(*row).clicked);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B", "C"}));

    rows[1]->SetActive(false);
    EXPECT_FLOAT_EQ(top(rows[2]), 630) << "a row switched off takes no place";
    rows[1]->SetActive(true);
    // The second row's top is now 740 - 50 - 10 = 680 and the third's is 570, which puts the row
    // added next at 570 - 110 = 460.
    rows[0]->Get<RectTransform>()->setSize({600, 50});
    EXPECT_FLOAT_EQ(top(rows[1]), 680) << "the rows under a shorter row move up";

    GameObject* late = testing_support::UiElement(content, "D", {}, {600, 100});
    EXPECT_FLOAT_EQ(top(late), 460) << "a row added later goes after the others";
    // From here on rows[0] dangles and must not be used; the later checks touch only rows[1],
    // rows[2] and the late row.
    engine::World::DestroyNow(rows[0]);
    EXPECT_FLOAT_EQ(top(rows[1]), 740);
    EXPECT_FLOAT_EQ(top(late), 520);
    late->SetSiblingIndex(0);
    EXPECT_FLOAT_EQ(top(late), 740) << "the tree's order is the list's";
    EXPECT_FLOAT_EQ(top(rows[1]), 630);

    // The hit targets follow the moves without a frame in between.
    clicks.clear();
    EXPECT_TRUE(engine::EventSystem::Test::Tap(*rows[2]).clicked);
    EXPECT_EQ(clicks, std::vector<std::string>{"C"});
    // The order is now D, B, C, so B covers y from 530 to 630 and contains this point. Before the
    // moves the point was in the same slot by chance of the tree's order, not of the row's own
    // offset.
    EXPECT_EQ(engine::EventSystem::Current().HitAt({960, 600}), rows[1]);
}

TEST_F(LayoutGroupTest, ARowScrolledOutOfTheViewportTakesNoPressUntilScrolledBack) {
    // A viewport 200 high over a list of four rows 100 high, its top at the viewport's top: two rows show.
    GameObject* viewport = testing_support::UiElement(content->parent(), "Viewport", {0, 400}, {600, 200}, false);
    GameObject* list = testing_support::UiElement(viewport, "List", {}, {600, 400}, false);
    auto* listRect = list->Get<RectTransform>();
    // Anchored and pivoted at the top edge, the list hangs down from the viewport's top, and its
    // lower 200 units stick out below.
    listRect->setAnchorMin({0.5f, 1});
    listRect->setAnchorMax({0.5f, 1});
    listRect->setPivot({0.5f, 1});
    list->Add<LayoutGroup>();
    auto* scroll = viewport->Add<engine::ScrollView>();
    scroll->setContent(listRect);
    scroll->setViewport(viewport->Get<RectTransform>());
    scroll->horizontal = false;
    std::vector<engine::Button*> rows;
    for (const char* name : {"A", "B", "C", "D"})
        rows.push_back(testing_support::UiElement(list, name, {}, {600, 100})->Add<engine::Button>());
    const auto reached = [](engine::Button* row) { return engine::EventSystem::Test::Tap(row->gameObject()).clicked; };

    EXPECT_TRUE(reached(rows[0]));
    EXPECT_TRUE(reached(rows[1]));
    EXPECT_FALSE(reached(rows[2])) << "under the viewport's bottom edge";
    EXPECT_FALSE(reached(rows[3]));

    // A vertical position of 0 is the bottom end: the list moves up by 400 - 200 = 200, exactly
    // two rows, so the visible pair is swapped for the other.
    scroll->setNormalizedPosition({0, 0});
    EXPECT_FALSE(reached(rows[0])) << "above the viewport's top edge";
    EXPECT_FALSE(reached(rows[1]));
    EXPECT_TRUE(reached(rows[2]));
    EXPECT_TRUE(reached(rows[3]));
}

}  // namespace layout_group_test

namespace layout_group_test {

// A list that grows to fit inside the fixture's 600 x 400 window, pinned at the edge its rows start from.
TEST_F(LayoutGroupTest, AGroupThatGrowsToFitTakesItsRowsLengthButNeverLessThanItsWindow) {
    using K = LayoutGroup::Kind;
    struct Case {
        const char* name;
        K kind;
        int rows;
        Vector2 expected;  // the list's size
    };
    // The padding adds 30 in either direction. Five vertical rows need 500 + 40 + 30 = 570, more
    // than the window's 400, while two need only 240 and leave the size alone. The size across the
    // list stays the window's.
    const std::vector<Case> cases = {
        {"no rows: the window's size", K::Vertical, 0, {600, 400}},
        {"short vertical: the window's size", K::Vertical, 2, {600, 400}},
        {"long vertical: rows, spacing and padding down", K::Vertical, 5, {600, 5 * 100 + 4 * 10 + 30}},
        {"long horizontal: across", K::Horizontal, 5, {5 * 150 + 4 * 10 + 30, 400}},
        {"grid: four rows of four cells 100 high, 10 apart", K::Grid, 13, {600, 4 * 110 - 10 + 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* list = testing_support::UiElement(content, "List", {}, {600, 400}, false);
        auto* rows = list->Add<LayoutGroup>();
        rows->setKind(c.kind);
        rows->setSpacing({10, 10});
        rows->setPadding({10, 20, 10, 20});
        // Four cells of 135 and three gaps of 10 take 570, exactly the 600 wide window less its
        // padding. Thirteen cells therefore need four rows; a slightly wider cell would change the
        // expected height.
        rows->setCellSize({135, 100});
        rows->setGrowsToFit(true);
        for (int i = 0; i < c.rows; ++i) testing_support::UiElement(list, "Row", {}, {150, 100});
        // The size is read directly below, so the layout is run explicitly after the last row is
        // added.
        rows->LayOut();
        EXPECT_EQ(list->Get<RectTransform>()->size(), c.expected);
        // The list is itself a child of the fixture's group, so it is taken away before the next
        // case builds its own.
        engine::World::Destroy(list);
        Step();
    }
}

}  // namespace layout_group_test
