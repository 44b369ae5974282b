/*
 * Runs the review prompt as two awaited steps, asking for a flow and then launching it with the
 * result. Both events and a direct Review call lead to the same routine, which needs the client
 * that Init creates.
 */
#include "liveops/ReviewManager.h"

#include <string>

#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"

namespace Jov {

using platform::review::ReviewErrorCode;

void ReviewManager::OnEnabled() {
    _hooks.Add(Events::UIMenu::RateUs, {this, &ReviewManager::OnRateUs});
    _hooks.Add(Events::UIGamePlay::ShowAppReview, {this, &ReviewManager::ShowAppReview});
}

void ReviewManager::Init() {
    _reviewManager.emplace();
    _isInitialized = true;
}

void ReviewManager::Review() { StartRoutine(ReviewRoutine()); }

engine::Routine ReviewManager::ReviewRoutine() {
    // A trigger that comes before Init ends here with a warning; it is not kept for later.
    if (!_reviewManager) {
        engine::Log::Warning("Review: the review client is not created yet");
        co_return;
    }
    const platform::review::ReviewInfoOperation request = _reviewManager->AskForReview();
    co_await request;
    // GetResult() is read below only once the request has finished without an error.
    if (request.Error() != ReviewErrorCode::None) {
        engine::Log::Error(std::string("ReviewErrorCode : ") + platform::review::NameOf(request.Error()));
        co_return;
    }
    const platform::review::ReviewLaunchOperation launch = _reviewManager->ShowReview(request.GetResult());
    co_await launch;
    if (launch.Error() != ReviewErrorCode::None)
        engine::Log::Error(std::string("ErrorReview : ") + platform::review::NameOf(launch.Error()));
}

}  // namespace Jov
