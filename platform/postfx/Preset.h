#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/resources/BuiltIn.h"

namespace platform::postfx {

// A named set of one effect's values, kept in the built-in resource folder under its name. Content registers
// them; an effect copies one over its own values when asked.
template <class Settings>
class Preset final : public engine::Object {
public:
    Preset(std::string name, Settings values) : engine::Object(std::move(name)), values(values) {}

    const Settings values;
};

namespace detail {
void WarnUnknownPreset(std::string_view effect, std::string_view name);
}

// Copies the preset of that name over `settings` and remembers its name in `applied`. A name the resource folder
// does not hold (or holds as another kind) leaves both as they were and logs a warning: the picture keeps its look
// rather than dropping to defaults.
template <class Settings>
bool ApplyPreset(std::string_view effect, std::string_view name, Settings& settings, std::string& applied) {
    const engine::Ref<Preset<Settings>> preset = engine::BuiltIn::Load<Preset<Settings>>(name);
    if (!preset) {
        detail::WarnUnknownPreset(effect, name);
        return false;
    }
    settings = preset->values;
    applied = std::string(name);
    return true;
}

}  // namespace platform::postfx
