#include <string>

#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Prefs.h"
#include "liveops/ReviewManager.h"
#include "platform/review/ReviewService.h"
#include "support/EngineTest.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace review_manager_test {

using platform::review::ReviewErrorCode;

// The review manager as the start-up leaves it: created and initialised, over the store's prompt, whose
// answers take a quarter of a second each.
class ReviewManagerTest : public testing_support::EngineTest {
protected:
    ReviewManagerTest() {
        store().SetLatency(0.25);
        reviews = NewObject("ReviewManager")->Add<Jov::ReviewManager>();
        reviews->Init();
        Step();
    }

    platform::review::ReviewService& store() { return runtime().System<platform::review::ReviewService>(); }

    Jov::ReviewManager* reviews = nullptr;
};

TEST_F(ReviewManagerTest, RateUsStartsAReviewEveryTimeWhateverTheAutomaticRequestDid) {
    engine::Prefs::SetInt(Jov::UIManagerGamePlay::kRateUsKey, 1);
    Jov::Events::UIMenu::RateUs.Call();
    StepSeconds(1);
    EXPECT_EQ(store().PromptsShown(), 1);
    Jov::Events::UIMenu::RateUs.Call();
    Jov::Events::UIGamePlay::ShowAppReview.Call();
    StepSeconds(1);
    EXPECT_EQ(store().PromptsShown(), 3);
    EXPECT_EQ(log().Count("Review"), 0) << "a granted flow logs nothing";
}

// A failed request stops before the launch; a failed launch names its own code, not the request's.
TEST_F(ReviewManagerTest, EachFailureIsLoggedWithItsOwnCodeAndNothingIsRetried) {
    const struct {
        ReviewErrorCode request, launch;
        const char* line;
    } cases[] = {
        {ReviewErrorCode::StoreMissing, ReviewErrorCode::None, "ReviewErrorCode : StoreMissing"},
        {ReviewErrorCode::RequestFailed, ReviewErrorCode::None, "ReviewErrorCode : RequestFailed"},
        {ReviewErrorCode::None, ReviewErrorCode::LaunchFailed, "ErrorReview : LaunchFailed"},
        {ReviewErrorCode::None, ReviewErrorCode::StoreMissing, "ErrorReview : StoreMissing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        log().Clear();
        store().QueueRequestError(c.request);
        // A failed request never reaches the launch.
        if (c.request == ReviewErrorCode::None) store().QueueLaunchError(c.launch);
        const int shown = store().PromptsShown();
        reviews->Review();
        StepSeconds(1);
        EXPECT_EQ(log().Count(c.line, engine::LogType::Error), 1);
        EXPECT_EQ(log().Lines().size(), 1u);
        EXPECT_EQ(store().PromptsShown(), shown);
    }
}

TEST_F(ReviewManagerTest, TwoReviewsAtOnceEachFollowTheirOwnFlow) {
    store().QueueRequestError(ReviewErrorCode::None);
    store().QueueRequestError(ReviewErrorCode::RequestFailed);
    reviews->Review();
    StepSeconds(0.1);
    reviews->Review();  // asked while the first still waits for its request
    StepSeconds(0.2);
    EXPECT_EQ(store().PromptsShown(), 0) << "the first flow is launching";
    StepSeconds(1);
    EXPECT_EQ(store().PromptsShown(), 1);
    EXPECT_EQ(log().Count("ReviewErrorCode : RequestFailed", engine::LogType::Error), 1);
    EXPECT_EQ(log().Count("ErrorReview"), 0);
}

}  // namespace review_manager_test
