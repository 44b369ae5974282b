#pragma once

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "platform/analytics/Analytics.h"

namespace testing_support {

// The run's analytics client, set up so that it keeps what is tracked.
inline platform::analytics::Analytics& TrackingAnalytics() {
    auto& analytics = engine::Runtime::Current().System<platform::analytics::Analytics>();
    if (!analytics.IsSetUp()) analytics.Setup("test-token");
    return analytics;
}

// The "name" of every "button_click" tracked so far, in order.
inline std::vector<std::string> ButtonClicks() {
    std::vector<std::string> names;
    for (const auto& event : TrackingAnalytics().Events())
        if (event.name == "button_click")
            for (const auto& [key, value] : event.properties)
                if (key == "name") names.push_back(value);
    return names;
}

}  // namespace testing_support
