/*
 * Tests small UI components: two button selectors, a list row that hands drags on to its scroll
 * view, and a component that swaps image sprites for atlas ones. Each test builds its objects
 * through the base fixture, fills in their public fields, and then calls a handler, sends
 * simulated pointer input or steps frames. The row's behaviour is partly read back from the engine
 * log, so the exact message texts belong to what is checked.
 */
#include <memory>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"
#include "support/UiElement.h"
#include "ui/framework/ButtonImageSelector.h"
#include "ui/framework/ButtonObjectSelector.h"
#include "ui/framework/HoldButtonOrderTableItem.h"
#include "ui/framework/SpriteFromAtlas.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class UiWidgetsTest : public testing_support::EngineTest {};

using testing_support::UiElement;

TEST_F(UiWidgetsTest, AnImageSelectorCyclesThroughItsImagesShowingOnlyTheCurrentOne) {
    // Each list is one entry longer than the number of images, so its last entry shows the wrap.
    // Counting up from 0, two images give 1, 0, 1 and three give 1, 2, 0, 1.
    for (const std::vector<int>& expected : {std::vector<int>{1, 0, 1}, std::vector<int>{1, 2, 0, 1}}) {
        const std::size_t count = expected.size() == 3 ? 2 : 3;
        SCOPED_TRACE(count);
        auto* selector = NewObject("Button")->Add<Jov::ButtonImageSelector>();
        for (std::size_t i = 0; i < count; ++i)
            selector->img.emplace_back(GameObject::Create("State", &selector->gameObject())->Add<engine::Image>());
        for (int status : expected) {
            selector->ChangeStatus();
            EXPECT_EQ(selector->currentStatus, status);
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ(selector->img[i]->gameObject().activeSelf(), static_cast<int>(i) == status);
        }
    }
    // With no images there is nothing to step to, and the call must return with the status still
    // at 0.
    auto* empty = NewObject("Bare")->Add<Jov::ButtonImageSelector>();
    empty->ChangeStatus();
    EXPECT_EQ(empty->currentStatus, 0);
}

TEST_F(UiWidgetsTest, AnObjectSelectorShowsItsActiveObjectWhilePressed) {
    GameObject* button = NewObject("Button");
    auto* selector = button->Add<Jov::ButtonObjectSelector>();
    selector->passive = GameObject::Create("Passive", button);
    selector->active = GameObject::Create("Active", button);
    engine::PointerData data;
    selector->OnPointerDown(data);
    EXPECT_TRUE(selector->active->activeSelf());
    EXPECT_FALSE(selector->passive->activeSelf());
    selector->OnPointerUp(data);
    EXPECT_FALSE(selector->active->activeSelf());
    EXPECT_TRUE(selector->passive->activeSelf());
}

TEST_F(UiWidgetsTest, ADragAcrossADragThroughToggleScrollsItsList) {
    GameObject* canvas = NewObject("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<RectTransform>();
    GameObject* view = UiElement(canvas, "List", {}, {400, 400}, true);
    auto* scroll = view->Add<engine::ScrollView>();
    scroll->horizontal = false;
    // Without inertia the list stops where the finger stops, so the end position can be checked as
    // an exact number.
    scroll->inertia = false;
    GameObject* content = UiElement(view, "Content", {}, {400, 1200}, false);
    // The pivot sits on the content's top edge, and an offset of 200 puts that edge at the top of
    // the 400-high view, which is scroll position 1.
    content->Get<RectTransform>()->setPivot({0.5f, 1});
    content->Get<RectTransform>()->setAnchorOffset({0, 200});
    scroll->setContent(content->Get<RectTransform>());
    GameObject* row = UiElement(content, "Row", {0, -100}, {400, 100}, true);
    auto* item = row->Add<ToggleDrag::HoldButtonOrderTableItem>();
    item->thisToggle = row->Add<engine::Toggle>();
    item->parentScrollRect = scroll;
    Step();

    const Vector2 from = row->Get<RectTransform>()->ScreenRect().center();
    // The press lands on the row, so the list moves only if the row passes the drag on. Content of
    // 1200 in a view of 400 leaves 800 to scroll, and 200 upwards gives 1 - 200 / 800 = 0.75.
    engine::EventSystem::Test::Drag(from, from + Vector2{0, 200}, 4);
    Step(6);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.75f, 1e-4);
    EXPECT_EQ(log().Count("Begin Drag!"), 1);
    EXPECT_EQ(log().Count("End Drag."), 1);
    EXPECT_FALSE(item->thisToggle->on()) << "a drag is no click";
}

TEST_F(UiWidgetsTest, APressHeldStillLapsesAfterASecondOfRealTime) {
    auto* item = NewObject("Row")->Add<ToggleDrag::HoldButtonOrderTableItem>();
    Step();
    engine::PointerData data;
    item->OnPointerDown(data);
    EXPECT_EQ(log().Count("Pointer Down!"), 1);
    StepSeconds(0.9);
    EXPECT_TRUE(item->isDown);
    // This makes 1.1 s since the press, past the limit of one second, and the hold ends without a
    // release.
    StepSeconds(0.2);
    EXPECT_FALSE(item->isDown);
    StepSeconds(0.4);
    // The late release is still logged, although the hold has already lapsed.
    item->OnPointerUp(data);
    EXPECT_FALSE(item->isDown);
    EXPECT_EQ(log().Count("Pointer Up!"), 1);
}

TEST_F(UiWidgetsTest, ImagesArePointedAtTheAtlasSpritesOfTheSameName) {
    // Two sprites share one name, so comparing pointers is what tells the packed one from the
    // loose one.
    auto loose = std::make_unique<engine::Sprite>("icon_fuel", nullptr, engine::Rect{});
    auto packed = std::make_unique<engine::Sprite>("icon_fuel", nullptr, engine::Rect{});
    auto unpacked = std::make_unique<engine::Sprite>("icon_wash", nullptr, engine::Rect{});
    engine::SpriteAtlas atlas("UiAtlas");
    atlas.Add(packed.get());

    GameObject* holder = NewObject("Screen");
    // The holder stays inactive while the atlas and the list are filled in. The swap runs on
    // activation, with no frame stepped before the checks, so fields set afterwards would come too
    // late.
    holder->SetActive(false);
    auto* fuel = GameObject::Create("Fuel", holder)->Add<engine::Image>();
    fuel->setSprite(loose.get());
    auto* wash = GameObject::Create("Wash", holder)->Add<engine::Image>();
    wash->setSprite(unpacked.get());
    auto* blank = GameObject::Create("Blank", holder)->Add<engine::Image>();
    auto* swap = holder->Add<Jov::SpriteFromAtlas>();
    swap->atlas = &atlas;
    swap->imagesList = {fuel, wash, blank};
    holder->SetActive(true);

    EXPECT_EQ(fuel->sprite(), packed.get());
    EXPECT_EQ(wash->sprite(), unpacked.get()) << "a sprite the atlas lacks stays";
    EXPECT_EQ(blank->sprite(), nullptr);
}

}  // namespace
