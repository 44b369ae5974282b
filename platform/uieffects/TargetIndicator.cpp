#include "platform/uieffects/TargetIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"

namespace platform::uieffects {

using engine::Vector2;

void TargetIndicator::UpdateIndicator() {
    if (!target || !camera) return;
    const engine::Vector3 seen = camera->WorldToScreenPoint(target->position());
    const float width = static_cast<float>(camera->pixelWidth());
    const float height = static_cast<float>(camera->pixelHeight());
    const Vector2 centre{width / 2, height / 2};
    const Vector2 point{seen.x, seen.y};
    const bool inFront = seen.z > 0;

    onScreen_ = inFront && point.x >= 0 && point.x <= width && point.y >= 0 && point.y <= height;
    Vector2 way = point - centre;
    if (!inFront) way = -way;
    // Straight behind has no side to prefer: the arrow points down, the way back.
    if (way.x == 0 && way.y == 0) way = {0, -1};
    arrowAngle_ = std::atan2(way.y, way.x) * engine::Mathf::Rad2Deg;

    if (onScreen_) {
        screenPosition_ = point;
        return;
    }
    // Out along the way from the centre to the first edge of the screen shrunk by the margin.
    const float halfWidth = std::max(0.0f, centre.x - margin);
    const float halfHeight = std::max(0.0f, centre.y - margin);
    const float reachX = way.x != 0 ? halfWidth / std::abs(way.x) : INFINITY;
    const float reachY = way.y != 0 ? halfHeight / std::abs(way.y) : INFINITY;
    screenPosition_ = centre + way * std::min(reachX, reachY);
}

}  // namespace platform::uieffects
