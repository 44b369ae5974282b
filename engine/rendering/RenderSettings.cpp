/*
 * Finds the settings object that belongs to the current run.
 */
#include "engine/rendering/RenderSettings.h"

#include "engine/Runtime.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return Runtime::Current().System<RenderSettings>(); }

}  // namespace engine
