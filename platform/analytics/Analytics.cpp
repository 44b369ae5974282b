/*
 * Keeps tracked events in memory, in call order, once Setup has run.
 */
#include "platform/analytics/Analytics.h"

#include "engine/Log.h"

namespace platform::analytics {

void Analytics::Setup(const std::string& projectToken) {
    projectToken_ = projectToken;
    setUp_ = true;
}

// The empty list selects the two-argument overload, so both forms share the set-up check.
void Analytics::Track(const std::string& name) { Track(name, {}); }

void Analytics::Track(const std::string& name, EventProperties properties) {
    if (!setUp_) {
        if (!warnedNotSetUp_) engine::Log::Warning("Analytics: events tracked before set-up are dropped");
        // Setup does not clear this flag, so the warning is not repeated.
        warnedNotSetUp_ = true;
        return;
    }
    events_.push_back({name, std::move(properties)});
}

}  // namespace platform::analytics
