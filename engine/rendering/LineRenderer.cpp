/*
 * Keeps a line's points within bounds and rebuilds its colour gradient from two end colours.
 */
#include "engine/rendering/LineRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// A negative count empties the line; points below the new count keep their positions.
void LineRenderer::setPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer '" + gameObject().name() + "': no point " + std::to_string(index) + " on a line of " +
                   std::to_string(positionCount()));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetEndColors(Color start, Color end) {
    // Alpha has keys of its own, so each end's alpha is passed again; keys between the ends are
    // lost.
    colorGradient.SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
}

}  // namespace engine
