/*
 * Fades a reverse flare by the squared distance, floored at zero before multiplier scales it.
 */
#include "truck/ReverseLensFlare.h"

#include "engine/math/Mathf.h"

namespace Jov {

float ReverseLensFlare::Dimmed(float d) const { return engine::Mathf::Clamp(sb - d * d, 0.0f, sb) * multiplier; }

}  // namespace Jov
