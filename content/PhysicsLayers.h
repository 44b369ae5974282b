#pragma once

namespace content {

// Names the layers the game's objects and queries use.
void RegisterPhysicsLayers();

}  // namespace content
