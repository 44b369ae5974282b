#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/colorpicker/HSVPicker.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Vector2;
using platform::colorpicker::HSVPicker;

struct HsvSent {
    float h, s, v;
};

class HSVPickerTest : public testing_support::EngineTest {
protected:
    HSVPickerTest() {
        HSVPicker::onMouseDownColorPicker = [this](Color c) { previews.push_back(c); };
    }
    ~HSVPickerTest() override { HSVPicker::onMouseDownColorPicker = {}; }

    // The picker on a 400 x 300 element at the centre of the 1920 x 1080 screen: x 760..1160, y 390..690, the
    // hue bar from x 1100.
    HSVPicker* NewPicker() {
        engine::GameObject* canvas = NewObject("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        engine::GameObject* element = engine::GameObject::Create("ColorPicker", canvas);
        element->Add<engine::RectTransform>()->setSize({400, 300});
        element->Add<engine::Image>();
        auto* picker = element->Add<HSVPicker>();
        Listen(*picker);
        return picker;
    }
    void Listen(HSVPicker& picker) {
        picker.onValueChanged.AddListener([this](Color c) { sent.push_back(c); });
        picker.onHSVChanged.AddListener([this](float h, float s, float v) { sentHsv.push_back({h, s, v}); });
    }

    std::vector<Color> previews;
    std::vector<Color> sent;
    std::vector<HsvSent> sentHsv;
};

TEST_F(HSVPickerTest, AHeldPickerPreviewsEveryFrameAndSendsTheFinalColourOnceOnRelease) {
    HSVPicker* picker = NewPicker();
    Step();

    HSVPicker::Test::Press(*picker);
    HSVPicker::Test::DragTo(*picker, Color::blue(), 3);
    Step(3);
    EXPECT_TRUE(picker->IsMouseDown());
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_EQ(previews.back(), Color::blue());
    EXPECT_TRUE(sent.empty());

    picker->SetCurrentColor(Color::green());
    EXPECT_TRUE(sent.empty()) << "a colour set while held waits for the release";

    HSVPicker::Test::Release(*picker);
    EXPECT_FALSE(picker->IsMouseDown());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Color::green());
    EXPECT_EQ(sentHsv.size(), 1u);
    Step(2);
    EXPECT_EQ(previews.size(), 3u);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(HSVPickerTest, ADragThroughTheEventSystemEditsThePartItPressed) {
    HSVPicker* picker = NewPicker();
    Step();

    // From near the field's bottom-left to past its top-right: full saturation and value at hue 0.
    engine::EventSystem::Test::Drag({770, 400}, {1150, 700}, 3);
    Step(3);
    EXPECT_EQ(previews.size(), 3u);
    EXPECT_TRUE(sent.empty());
    Step();
    EXPECT_FALSE(picker->IsMouseDown());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Color::red());

    // Up the hue bar to a third of its height: saturation and value stay.
    engine::EventSystem::Test::Drag({1130, 391}, {1130, 490}, 2);
    Step(3);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], Color::green());
    EXPECT_NEAR(picker->H(), 1.0f / 3, 1e-6);
}

TEST_F(HSVPickerTest, SettingADifferentColourSendsItOnceAndHsvReadsItBack) {
    struct Case {
        const char* what;
        Color color;
        float h, s, v;
    };
    const std::vector<Case> cases = {
        {"red", Color::red(), 0, 1, 1},
        {"green", Color::green(), 1.0f / 3, 1, 1},
        {"blue", Color::blue(), 2.0f / 3, 1, 1},
        {"grey", Color::grey(), 0, 0, 0.5f},
        {"black", Color::black(), 0, 0, 0},
        {"just short of red across the seam", {1, 0, 0.06f, 1}, 1 - 0.01f, 1, 1},
        {"magenta-red", {1, 0, 0.5f, 1}, 11.0f / 12, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        sentHsv.clear();
        HSVPicker* picker = NewPicker();
        picker->SetCurrentColor(c.color);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.color);
        ASSERT_EQ(sentHsv.size(), 1u);
        EXPECT_NEAR(sentHsv[0].h, c.h, 1e-5);
        EXPECT_NEAR(picker->H(), c.h, 1e-5);
        EXPECT_NEAR(picker->S(), c.s, 1e-5);
        EXPECT_NEAR(picker->V(), c.v, 1e-5);

        picker->SetCurrentColor(c.color);
        EXPECT_EQ(sent.size(), 1u) << "the colour it already has";
        EXPECT_EQ(sentHsv.size(), 1u);
    }
}

TEST_F(HSVPickerTest, AListenerThatRemovesEveryListenerMidSendLetsThatSendFinish) {
    HSVPicker* picker = NewPicker();
    picker->onValueChanged.AddListener([picker](Color) { picker->RemoveAllColorChangedListeners(); });
    picker->onValueChanged.AddListener([this](Color c) { sent.push_back(c); });

    picker->SetCurrentColor(Color::red());
    EXPECT_EQ(sent.size(), 2u);
    picker->SetCurrentColor(Color::blue());
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(sentHsv.size(), 2u) << "the HSV listeners are another event's";
}

TEST_F(HSVPickerTest, SwitchingAHeldPickerOffLetsGoSoLaterColoursAreSent) {
    HSVPicker* picker = NewPicker();
    Step();
    HSVPicker::Test::Press(*picker);
    HSVPicker::Test::DragTo(*picker, Color::blue(), 1);
    Step();

    picker->gameObject().SetActive(false);
    EXPECT_FALSE(picker->IsMouseDown());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Color::blue());

    picker->gameObject().SetActive(true);
    picker->SetCurrentColor(Color::red());
    EXPECT_EQ(sent.size(), 2u);
}

}  // namespace
