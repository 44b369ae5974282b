/*
 * Writes an integer vector as (x, y), like Vector2.
 */
#include "engine/math/Vector2Int.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, Vector2Int v) { return out << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine
