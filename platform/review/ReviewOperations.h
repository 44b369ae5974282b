#pragma once

#include <memory>
#include <optional>

#include "engine/Operation.h"

namespace platform::review {

enum class ReviewErrorCode { None, StoreMissing, RequestFailed, LaunchFailed };

const char* NameOf(ReviewErrorCode code);

// What a granted request hands over for the launch.
struct ReviewInfo {
    int flowId = 0;
};

// A review request on its way: done with review information, or with an error code.
class ReviewInfoOperation : public engine::Operation {
public:
    ReviewErrorCode Error() const { return result_->error; }
    std::optional<ReviewInfo> GetResult() const { return result_->info; }

private:
    friend class ReviewService;
    struct Result {
        ReviewErrorCode error = ReviewErrorCode::None;
        std::optional<ReviewInfo> info;
    };
    std::shared_ptr<Result> result_ = std::make_shared<Result>();
};

// A launched review flow on its way: done with or without an error code.
class ReviewLaunchOperation : public engine::Operation {
public:
    ReviewErrorCode Error() const { return *error_; }

private:
    friend class ReviewService;
    std::shared_ptr<ReviewErrorCode> error_ = std::make_shared<ReviewErrorCode>(ReviewErrorCode::None);
};

}  // namespace platform::review
