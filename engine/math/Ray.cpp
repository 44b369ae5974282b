/*
 * Writes a ray as labelled text, formatting both vectors through their own operator.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Ray& ray) {
    return out << "(origin:" << ray.origin << ", direction:" << ray.direction << ')';
}

}  // namespace engine
