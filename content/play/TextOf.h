#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace content::play {

// What a label shows, or nothing when the label is missing or gone: the readouts print screens half built.
inline std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : std::string{}; }

}  // namespace content::play
