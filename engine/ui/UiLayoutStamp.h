#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class RectTransform;

// Moves on whenever something the UI's hit testing reads changes: a rect's layout, a group's input switches, a
// canvas's settings, an input target or any of those switched on or off. The event system keeps the screen
// rectangles of its input targets between frames and reads them again only when this stamp, the object tree's
// stamp or the screen size moved, so a still UI costs one pass over the rectangles a frame.
//
// A rect transform whose own fields changed is noted as moved: only the rectangles at and under it changed, so
// a reader that saw every change up to some stamp can bring those up to date in place. Any other change (Touch)
// may change which elements are hit at all, and a reader takes the whole UI again.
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
    static void Touch() {
        ++value_;
        whole_ = value_;
        moves_.clear();
    }
    // The rect's own fields changed.
    static void Moved(RectTransform& rect);

    // A rect moved since the last change that was not a move, with the stamp the move took.
    struct Move {
        std::uint64_t stamp;
        Ref<RectTransform> rect;
    };
    // The stamp of the last change that was not a move: a reader that saw a later stamp finds every change since
    // then in Moves().
    static std::uint64_t Whole() {
        Settle();
        return whole_;
    }
    // Oldest first, each rect once (at its latest move).
    static const std::vector<Move>& Moves() { return moves_; }

    // Runs the pending layout, if any.
    static void Settle() {
        if (settle_) settle_();
    }
    // The stamp as it is, without settling: for the layout itself.
    static std::uint64_t Unsettled() { return value_; }
    // The layout groups install their pass here when the first of them is switched on.
    static void SetSettle(void (*settle)()) { settle_ = settle; }

private:
    // Past this many moved rects between two other changes, the next move counts as a change of the whole UI:
    // taking it whole is then about as cheap, and the list stays short.
    static constexpr std::size_t kMovesKept = 64;

    static inline std::uint64_t value_ = 1;
    static inline std::uint64_t whole_ = 1;
    static inline std::vector<Move> moves_;
    static inline void (*settle_)() = nullptr;
};

}  // namespace engine
