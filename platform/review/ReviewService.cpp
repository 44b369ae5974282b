/*
 * Plays the store's review flow from queued error codes. Each call settles its outcome at once and
 * passes it to DeliverLater, which completes the operation afterwards. The callback's copy of the
 * operation shares its result with the returned one, so the caller sees the late write.
 */
#include "platform/review/ReviewService.h"

#include "engine/Runtime.h"
#include "platform/detail/DeliverLater.h"
#include "platform/review/ReviewClient.h"

namespace platform::review {

const char* NameOf(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::None: return "None";
        case ReviewErrorCode::StoreMissing: return "StoreMissing";
        case ReviewErrorCode::RequestFailed: return "RequestFailed";
        case ReviewErrorCode::LaunchFailed: return "LaunchFailed";
    }
    return "Unknown";
}

ReviewErrorCode ReviewService::Next(std::deque<ReviewErrorCode>& queue) {
    if (queue.empty()) return ReviewErrorCode::None;
    const ReviewErrorCode code = queue.front();
    queue.pop_front();
    return code;
}

ReviewInfoOperation ReviewService::AskForReview() {
    ReviewInfoOperation operation;
    const ReviewErrorCode error = Next(requestErrors_);
    // A failed request uses up an id too: if the first fails, the second hands over flowId 2.
    const int flowId = nextFlowId_++;
    detail::DeliverLater(runtime_, latency_, [operation, error, flowId]() mutable {
        operation.result_->error = error;
        if (error == ReviewErrorCode::None) operation.result_->info = ReviewInfo{flowId};
        operation.Complete();
    });
    return operation;
}

ReviewLaunchOperation ReviewService::ShowReview(const std::optional<ReviewInfo>& info) {
    ReviewLaunchOperation operation;
    // Missing information fails without taking from the queue, so a queued launch error waits for
    // the next launch that has information.
    const ReviewErrorCode error = info ? Next(launchErrors_) : ReviewErrorCode::LaunchFailed;
    detail::DeliverLater(runtime_, latency_, [this, operation, error]() mutable {
        *operation.error_ = error;
        // Counted on delivery, so PromptsShown does not rise while the launch is still pending.
        if (error == ReviewErrorCode::None) ++promptsShown_;
        operation.Complete();
    });
    return operation;
}

ReviewClient::ReviewClient() : service_(engine::Runtime::Current().System<ReviewService>()) {}

}  // namespace platform::review
