#pragma once

namespace content {

// Names the layers the game's objects and queries use.
void RegisterPhysicsLayers();

// Roofs over the road (bridges, tunnel ceilings): under one the truck's rain stops and its reverb comes on.
inline constexpr int kRoofLayer = 12;
// The map world's pickable markers: the only layer the map camera's tap ray hits.
inline constexpr int kMapWorldLayer = 13;

}  // namespace content
