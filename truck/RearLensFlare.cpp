/*
 * Lowers a rear flare from its own starting brightness by d squared over 20: from 5, distance 6
 * leaves 3.2.
 */
#include "truck/RearLensFlare.h"

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"

namespace Jov {

void RearLensFlare::OnStarted() {
    lf = gameObject().Get<engine::LensFlare>();
    if (lf) sb = lf->brightness;
}

float RearLensFlare::Dimmed(float d) const { return engine::Mathf::Clamp(sb - d * d / kDistanceDivider, 0.0f, sb); }

}  // namespace Jov
