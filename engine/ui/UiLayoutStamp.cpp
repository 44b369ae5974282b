/*
 * Records a moved rect under a new stamp, or marks the whole UI changed once the list is full.
 */
#include "engine/ui/UiLayoutStamp.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void UiLayoutStamp::Moved(RectTransform& rect) {
    ++value_;
    std::erase_if(moves_, [&rect](const Move& move) { return move.rect.get() == &rect; });
    // Reached by a 65th distinct rect; a listed one was erased just above and fits again.
    if (moves_.size() >= kMovesKept) {
        whole_ = value_;
        moves_.clear();
        return;
    }
    moves_.push_back(Move{value_, Ref<RectTransform>(&rect)});
}

}  // namespace engine
