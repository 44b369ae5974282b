#pragma once

#include <deque>

#include "platform/review/ReviewOperations.h"

namespace engine {
class Runtime;
}

namespace platform::review {

// The store's in-app review prompt. One per engine runtime; the game talks to it through a ReviewClient.
// Both steps end at the asynchronous-continuation stage of a later frame; any number of flows may run at
// once, each with its own answer. Whether a prompt showed is the store's decision and is recorded.
class ReviewService {
public:
    explicit ReviewService(engine::Runtime& runtime) : runtime_(runtime) {}
    ReviewService(const ReviewService&) = delete;
    ReviewService& operator=(const ReviewService&) = delete;

    ReviewInfoOperation AskForReview();
    // Information from a failed request cannot be launched: LaunchFailed.
    ReviewLaunchOperation ShowReview(const std::optional<ReviewInfo>& info);

    // Test controls: errors for the next requests and launches, in call order (None lets one through).
    void QueueRequestError(ReviewErrorCode code) { requestErrors_.push_back(code); }
    void QueueLaunchError(ReviewErrorCode code) { launchErrors_.push_back(code); }
    void SetLatency(double seconds) { latency_ = seconds; }
    int PromptsShown() const { return promptsShown_; }

private:
    static ReviewErrorCode Next(std::deque<ReviewErrorCode>& queue);

    engine::Runtime& runtime_;
    std::deque<ReviewErrorCode> requestErrors_, launchErrors_;
    double latency_ = 0;
    int nextFlowId_ = 1;
    int promptsShown_ = 0;
};

}  // namespace platform::review
