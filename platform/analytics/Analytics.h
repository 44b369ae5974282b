#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
}

namespace platform::analytics {

// String properties in the order they were inserted.
using EventProperties = std::vector<std::pair<std::string, std::string>>;

struct TrackedEvent {
    std::string name;
    EventProperties properties;
};

// The hosted product-analytics client. One per engine runtime:
// engine::Runtime::Current().System<Analytics>(). It is set up from its settings (the project token) before
// the game tracks anything; nothing comes back. The token is never logged.
class Analytics {
public:
    explicit Analytics(engine::Runtime&) {}
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void Setup(const std::string& projectToken);
    bool IsSetUp() const { return setUp_; }

    // Before set-up an event has nowhere to go: it is dropped, with one warning per run.
    void Track(const std::string& name);
    void Track(const std::string& name, EventProperties properties);

    // Test controls.
    const std::vector<TrackedEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

private:
    bool setUp_ = false;
    bool warnedNotSetUp_ = false;
    std::string projectToken_;
    std::vector<TrackedEvent> events_;
};

}  // namespace platform::analytics
