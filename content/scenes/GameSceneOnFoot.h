#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Jov {
class UIManagerGamePlay;
}

namespace content {

// What the walker meets beside the truck's start: the on-foot inventory the weapon kit fills, a cash pickup
// and a ladder, both off the road.
void BuildOnFootSpots(engine::Scene& scene, Jov::UIManagerGamePlay& ui);

}  // namespace content
