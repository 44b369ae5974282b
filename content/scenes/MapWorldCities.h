#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// The seed's cities on a map world, each where its map part lies (the world's layout scaled into the map
// world), named after the city. In the menu a city is its fast-travel label, which a tap on the map picks, with
// its pair of station markers beside it; in the start-up scene it is the first-garage marker a tap picks.
void BuildMenuMapCities(engine::GameObject& mapWorld);
void BuildFirstGarageMapCities(engine::GameObject& mapWorld);
// Puts the object where the map camera's tap pick finds it: on the map world's layer, with a box to hit.
void MakeMapPickable(engine::GameObject& object);

// The map camera's pick: the layer it hits and the scale from a tap's place to a world offset, for the map
// camera's height over the menu and first-garage maps.
inline constexpr float kMapPickHeight = 90;
inline constexpr float kMapCameraSize = 60;
inline constexpr float kMapRayMultiplier = 2 * kMapCameraSize / kMapPickHeight;
// The map picture is twice as wide as it is tall, as the pick's offsets take it to be.
inline constexpr float kMapCameraAspect = 2;

}  // namespace content
