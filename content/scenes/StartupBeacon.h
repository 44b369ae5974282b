#pragma once

#include "engine/Component.h"

namespace content {

// Stands in the start-up scene until the root game manager takes its place: it tells that the engine
// booted the scene and started its components.
class StartupBeacon final : public engine::Component {
public:
    void OnStarted() override;
};

}  // namespace content
