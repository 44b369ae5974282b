#pragma once

#include <chrono>
#include <string>

#include "engine/Component.h"

namespace Jov {

// Remembers when the app was last quit and logs how long ago that was at the next start.
class DataMaster : public engine::Component {
public:
    using DateTime = std::chrono::system_clock::time_point;

    // The local preference holding the last quit time.
    static constexpr const char* kPrefKey = "sysString";

    void OnStarted() override;
    void OnAppQuit() override;

    DateTime currentDate{};
    // The last quit time; unset on a first start or when the stored value is not a time.
    DateTime oldDate{};
    bool hasOldDate = false;

    // The local date and time as the log shows it ("2026-12-26 08:15:02").
    static std::string Format(DateTime date);
};

}  // namespace Jov
