/*
 * Builds the warning out of line, so the ApplyPreset template needs only a declaration, not the
 * log header.
 */
#include "platform/postfx/Preset.h"

#include "engine/Log.h"

namespace platform::postfx::detail {

void WarnUnknownPreset(std::string_view effect, std::string_view name) {
    engine::Log::Warning(std::string(effect) + ".ApplyPreset: no preset named '" + std::string(name) + "'");
}

}  // namespace platform::postfx::detail
