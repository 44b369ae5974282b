/*
 * Pushes FogMat out on request; assigning the field alone redraws nothing.
 */
#include "presentation/Fog.h"

#include "engine/rendering/Renderer.h"

namespace Jov {

void Fog::SetMat() { engine::Renderer::ShareBelow(gameObject(), FogMat.get()); }

}  // namespace Jov
