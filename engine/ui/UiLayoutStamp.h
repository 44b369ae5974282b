#pragma once

#include <cstdint>

namespace engine {

// Moves on whenever something the UI's hit testing reads changes: a rect's layout, a group's input switches, a
// canvas's settings, an input target or any of those switched on or off. The event system keeps the screen
// rectangles of its input targets between frames and reads them again only when this stamp, the object tree's
// stamp or the screen size moved, so a still UI costs one pass over the rectangles a frame.
class UiLayoutStamp {
public:
    static std::uint64_t Value() { return value_; }
    static void Touch() { ++value_; }

private:
    static inline std::uint64_t value_ = 1;
};

}  // namespace engine
