/*
 * Checks how a line treats point indices outside its count, and how its start and end values blend
 * along its length.
 */
#include "engine/rendering/LineRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::LineRenderer;
using engine::Vector3;

class LineRendererTest : public testing_support::EngineTest {};

TEST_F(LineRendererTest, PointsOutsideTheLineAreRefusedAndEndsDriveWidthAndColour) {
    auto* line = NewObject("route")->Add<LineRenderer>();
    line->setPositionCount(2);
    line->SetPosition(1, {0, 0, 5});
    // Two points make 0 and 1 the valid indices, so 2 and -1 log one error each and change
    // nothing. Point 0 was never set and stays zero.
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(log().Count("no point", engine::LogType::Error), 2);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 5}}));
    EXPECT_EQ(line->GetPosition(7), Vector3::zero());

    line->setStartWidth(2);
    line->setEndWidth(0);
    EXPECT_FLOAT_EQ(line->widthCurve().Evaluate(0.5f), 1);

    line->setStartColor(Color::red());
    line->setEndColor({0, 0, 1, 0});
    EXPECT_EQ(line->startColor(), Color::red());
    // Halfway, each channel is the mean of both ends, alpha included: (1 + 0) / 2 = 0.5.
    EXPECT_EQ(line->colorGradient.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
}

}  // namespace
