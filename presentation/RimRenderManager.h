#pragma once

#include "core/managers/MonoSingleton.h"

namespace Jov {

// Renders rim previews. It lives on the persistent root but takes no part in the start-up; the rendering
// comes with the presentation layer.
class RimRenderManager : public MonoSingleton<RimRenderManager> {};

}  // namespace Jov
