/*
 * Prints a Vector4 as "(x, y, z, w)" using the stream's own number formatting.
 */
#include "engine/math/Vector4.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
