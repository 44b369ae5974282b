/*
 * Tracks a few events through the engine's Analytics system and reads them back from its own list.
 * Setup has to come before Track, since an event tracked earlier is dropped and not kept for
 * later.
 */
#include <gtest/gtest.h>

#include "platform/analytics/Analytics.h"
#include "support/EngineTest.h"

namespace {

using platform::analytics::Analytics;
using platform::analytics::EventProperties;

class AnalyticsTest : public testing_support::EngineTest {};

TEST_F(AnalyticsTest, EventsReadBackInOrderWithTheirPropertiesInInsertionOrder) {
    auto& analytics = runtime().System<Analytics>();
    analytics.Track("dropped");  // nothing is set up yet
    analytics.Setup("project-token");
    analytics.Track("mission_cancelled");
    analytics.Track("camera_changed", {{"type", "Follow"}, {"scene", "GameScene"}});
    analytics.Track("button_click", {{"scene", "MenuScene"}, {"name", "drive"}});

    const auto& events = analytics.Events();
    // Three, not four: the event before Setup is missing. The assert also guards the indexing
    // below.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "mission_cancelled");
    EXPECT_TRUE(events[0].properties.empty());
    EXPECT_EQ(events[1].name, "camera_changed");
    EXPECT_EQ(events[1].properties, (EventProperties{{"type", "Follow"}, {"scene", "GameScene"}}));
    EXPECT_EQ(events[2].properties, (EventProperties{{"scene", "MenuScene"}, {"name", "drive"}}));
    // The token given to Setup must not reach the log.
    EXPECT_FALSE(log().Contains("project-token"));
}

}  // namespace
