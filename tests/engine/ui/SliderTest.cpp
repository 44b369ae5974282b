/*
 * Checks how a slider turns a requested value into a stored one and when it reports a change. The
 * fixture's listener records each reported value, so the tests can tell a silent store from an
 * announced one.
 */
#include <cmath>
#include <vector>

#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace {

using engine::Slider;

class SliderTest : public testing_support::EngineTest {
protected:
    Slider* NewSlider(float min, float max, bool whole) {
        Slider* s = NewObject("slider")->Add<Slider>();
        s->setMinValue(min);
        s->setMaxValue(max);
        s->setWholeNumbers(whole);
        // The listener is added last, so a value moved while the bounds are being set is not
        // recorded.
        s->changed.AddListener([this](float v) { changes.push_back(v); });
        return s;
    }
    std::vector<float> changes;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedHalfToEvenWhenWhole) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Bounds given in reverse still
    // work as a range, so 11 in 10..0 becomes 10. In the last case 0.6 rounds to 1, outside the
    // range, and ends at 0.7.
    const std::vector<Case> cases = {
        {0, 1, false, 0.25f, 0.25f},  {0, 1, false, 2, 1},     {0, 1, false, -3, 0},
        {0, 10, true, 2.5f, 2},       {0, 10, true, 3.5f, 4},  {0, 10, true, 7.4f, 7},
        {0, 10, true, 12.7f, 10},     {10, 0, false, 5, 5},    {10, 0, false, 11, 10},
        {0.5f, 0.7f, true, 0.6f, 0.7f},  // no whole number in range: kept inside the bounds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set " << c.set);
        Slider* s = NewSlider(c.min, c.max, c.whole);
        s->setValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expected);
    }
}

TEST_F(SliderTest, ChangedRunsOnlyWhenTheStoredValueChanges) {
    Slider* s = NewSlider(0, 10, true);
    s->setValue(3);
    s->setValue(3.2f);  // rounds to the same value
    s->setValue(20);
    s->setValue(15);    // clamps to the same value
    s->SetWithoutNotify(4);
    s->setValue(4);
    s->setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(s->value(), 4);
    // Only 3 and the clamped 20 are reported: 4 was stored silently before it was set again, and
    // the NaN is ignored.
    EXPECT_EQ(changes, (std::vector<float>{3, 10}));

    // New bounds pull the value in, and say so.
    s->setMaxValue(2);
    EXPECT_FLOAT_EQ(s->value(), 2);
    // Lifting the rounding leaves the stored 2 as it is, so nothing is added to the list.
    s->setWholeNumbers(false);
    EXPECT_EQ(changes, (std::vector<float>{3, 10, 2}));
}

}  // namespace
