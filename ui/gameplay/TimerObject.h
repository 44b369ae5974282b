#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A time trial's countdown. It counts down only once the start countdown has enabled it; at 0 it fails the
// event and switches itself off, so it fails it once.
class TimerObject : public engine::Component {
public:
    static constexpr const char* kTemplate = "TimerObject";

    // Seconds left.
    float time = 0;
    bool IsEnabled = false;

    void OnFrame() override;

    // "mm:ss:hh" of the street events' clocks: whole minutes and seconds, hundredths to the nearest.
    static std::string TimeText(float seconds);

    ENGINE_COPYABLE(engine::Component, time, IsEnabled);
};

}  // namespace Jov
