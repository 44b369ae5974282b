#pragma once

#include <cstdint>

namespace engine {

// Moves on whenever something the UI's hit testing reads changes: a rect's layout, a group's input switches, a
// canvas's settings, an input target or any of those switched on or off. The event system keeps the screen
// rectangles of its input targets between frames and reads them again only when this stamp, the object tree's
// stamp or the screen size moved, so a still UI costs one pass over the rectangles a frame.
//
// Layout that follows from other layout (a layout group placing its children) is done when it is read, not
// when its causes change: Value() and every rect read settle it first, so a reader never holds a stamp or a
// rectangle older than the layout.
class UiLayoutStamp {
public:
    static std::uint64_t Value() {
        Settle();
        return value_;
    }
    static void Touch() { ++value_; }

    // Runs the pending layout, if any.
    static void Settle() {
        if (settle_) settle_();
    }
    // The stamp as it is, without settling: for the layout itself.
    static std::uint64_t Unsettled() { return value_; }
    // The layout groups install their pass here when the first of them is switched on.
    static void SetSettle(void (*settle)()) { settle_ = settle; }

private:
    static inline std::uint64_t value_ = 1;
    static inline void (*settle_)() = nullptr;
};

}  // namespace engine
