#pragma once

namespace engine {
class Scene;
}

namespace Jov {
class UIManagerGamePlay;
}

namespace content {

// The traffic law's world beside the city road: a parked speed-trap car, a level crossing right of the road's
// start (its lights, train, block and barriers), two ports with a ship each and the older AI path picker. Only
// the crossing's trigger meets a truck, and only one that turns right off the road at the start.
void BuildGameSceneTrafficLaw(engine::Scene& scene);
// The ferry screen in the gameplay UI's ferry group: the port picker with a button per port and the port the
// truck is in, the loading bar, the back button.
void BuildRoroScreen(Jov::UIManagerGamePlay& ui);
// The wreck's explosion.
void RegisterTrafficLawAssets();

// Where the level crossing's trigger lies: right of the road beside the speed camera, where a truck turning
// right at the start meets it and one driving up the road does not.
inline constexpr float kCrossingX = 14;
inline constexpr float kCrossingZ = 32;

}  // namespace content
