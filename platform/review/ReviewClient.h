#pragma once

#include "platform/review/ReviewService.h"

namespace platform::review {

// The game's handle on the review prompt of the current runtime. Cheap to make; it holds no state of its
// own.
class ReviewClient {
public:
    ReviewClient();

    ReviewInfoOperation AskForReview() { return service_.AskForReview(); }
    ReviewLaunchOperation ShowReview(const std::optional<ReviewInfo>& info) { return service_.ShowReview(info); }

private:
    ReviewService& service_;
};

}  // namespace platform::review
