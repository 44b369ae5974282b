/*
 * Runs three review flows side by side through one client, a request and then a launch for each,
 * against error codes scripted in the service beforehand. Each launch takes the result of its own
 * request, so the failed third request leads into a launch that has nothing to show.
 */
#include <gtest/gtest.h>

#include "platform/review/ReviewClient.h"
#include "support/EngineTest.h"

namespace {

using platform::review::ReviewClient;
using platform::review::ReviewErrorCode;
using platform::review::ReviewService;

class ReviewTest : public testing_support::EngineTest {};

TEST_F(ReviewTest, FlowsRunAtOnceAndEachEndsWithItsOwnErrorCode) {
    auto& service = runtime().System<ReviewService>();
    // Codes are used up in call order: the third request gets StoreMissing, the first launch
    // LaunchFailed and the second launch None.
    service.QueueRequestError(ReviewErrorCode::None);
    service.QueueRequestError(ReviewErrorCode::None);
    service.QueueRequestError(ReviewErrorCode::StoreMissing);
    service.QueueLaunchError(ReviewErrorCode::LaunchFailed);
    service.QueueLaunchError(ReviewErrorCode::None);

    ReviewClient client;
    auto first = client.AskForReview();
    auto second = client.AskForReview();
    auto third = client.AskForReview();
    EXPECT_FALSE(first.IsDone());  // never inside the call
    ASSERT_TRUE(StepUntil([&] { return first.IsDone() && second.IsDone() && third.IsDone(); }));
    EXPECT_EQ(third.Error(), ReviewErrorCode::StoreMissing);
    EXPECT_FALSE(third.GetResult());

    auto firstLaunch = client.ShowReview(first.GetResult());
    auto secondLaunch = client.ShowReview(second.GetResult());
    auto failedLaunch = client.ShowReview(third.GetResult());
    ASSERT_TRUE(StepUntil([&] { return firstLaunch.IsDone() && secondLaunch.IsDone() && failedLaunch.IsDone(); }));
    EXPECT_EQ(firstLaunch.Error(), ReviewErrorCode::LaunchFailed);
    EXPECT_EQ(secondLaunch.Error(), ReviewErrorCode::None);
    EXPECT_EQ(failedLaunch.Error(), ReviewErrorCode::LaunchFailed);  // nothing to launch
    // Three launches were asked for, but only the second ended without an error.
    EXPECT_EQ(service.PromptsShown(), 1);
}

}  // namespace
