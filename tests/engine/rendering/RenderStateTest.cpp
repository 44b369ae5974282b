/*
 * Checks that an asset sweep finishes only on a later frame, even with a collection forced
 * meanwhile, and that quality and render settings refuse unknown levels and return to their
 * defaults when the runtime restarts.
 */
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/resources/UnusedAssets.h"
#include "support/EngineTest.h"

namespace {

class RenderStateTest : public testing_support::EngineTest {};

TEST_F(RenderStateTest, FreeingUnusedAssetsCompletesNextFrame) {
    const engine::Operation sweep = engine::UnusedAssets::Free();
    engine::UnusedAssets::CollectGarbage();
    EXPECT_FALSE(sweep.IsDone());
    Step();
    EXPECT_TRUE(sweep.IsDone());
    EXPECT_EQ(engine::UnusedAssets::FreeCount(), 1);
}

TEST_F(RenderStateTest, UnknownQualityLevelChangesNothing) {
    engine::QualitySettings& quality = engine::QualitySettings::Current();
    // Level 3 is set first so that the refused calls have a known value to leave alone. Both -1
    // and 6 are refused with one error each, which gives the count of 2.
    ASSERT_TRUE(quality.SetLevel(3, false));
    EXPECT_FALSE(quality.lastChangeApplyExpensive());
    for (const int level : {-1, 6}) {
        EXPECT_FALSE(quality.SetLevel(level));
        EXPECT_EQ(quality.level(), 3);
    }
    EXPECT_EQ(log().Count("no quality level", engine::LogType::Error), 2);
}

TEST_F(RenderStateTest, EachRunStartsFromTheDefaultSettings) {
    engine::RenderSettings::Current().fog = true;
    engine::QualitySettings::Current().shadowDistance = 20;
    RestartRuntime();
    EXPECT_FALSE(engine::RenderSettings::Current().fog);
    EXPECT_EQ(engine::QualitySettings::Current().shadowDistance, 150);
}

}  // namespace
