#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

// The living city: AI traffic on a ring road of its own west of the city road (so no drive up the road or to
// the square meets it), the square's pedestrian walking a small crowd lane where the parked police car sees it,
// and a farm pen with two animals walking in, road workers and a dancer by it, south-west of the start.
void BuildGameSceneTraffic(engine::Scene& scene);
void RegisterTrafficAssets();

inline constexpr const char* kTrafficCarTemplate = "Traffic/Car";
inline constexpr const char* kSquarePedestrianTemplate = "Pedestrians/SquarePedestrian";
inline constexpr engine::Vector3 kTrafficRingCentre{-150, 0, 200};
inline constexpr float kTrafficRingRadius = 48;
inline constexpr engine::Vector3 kFarmPen{-250, 0, -150};

}  // namespace content
