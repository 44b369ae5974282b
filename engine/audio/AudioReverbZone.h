#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace engine {

// A zone that adds reverb to what the listener hears inside it (a tunnel, a roof overhead). Nothing is heard:
// its enabled switch is its whole state.
class AudioReverbZone final : public Component {
public:
    ENGINE_COPYABLE(Component);
};

}  // namespace engine
