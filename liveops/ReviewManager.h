#pragma once

#include <optional>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/review/ReviewClient.h"

namespace Jov {

// The store's in-app review prompt. Every trigger (the settings' rate-us button, the first drive's automatic
// request, a control's `Review`) starts a routine of its own: it asks the store for a review flow and then
// launches it. The store decides whether a prompt shows; errors are logged by name and nothing is retried or
// shown. Routines running at once each follow their own flow.
class ReviewManager : public engine::Component {
public:
    static inline engine::Ref<ReviewManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }

    // Creates the review client; the start-up calls it before any menu or drive.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    void OnRateUs() { Review(); }
    void ShowAppReview() { Review(); }
    void Review();

private:
    engine::Routine ReviewRoutine();

    bool _isInitialized = false;
    std::optional<platform::review::ReviewClient> _reviewManager;
    EventHooks _hooks;
};

}  // namespace Jov
