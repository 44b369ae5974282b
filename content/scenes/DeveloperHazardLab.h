#pragma once

namespace engine {
class Scene;
}

namespace content {

// The developer test scene's hazard lab, far from every road: a ground of its own, the blast trigger with its
// blast, an earthquake tower, scattered debris, a flying saucer with a pulsing glow, the tornado's skeleton
// alone, and the small spinning and material props, each as a scene would carry it.
void BuildDeveloperHazardLab(engine::Scene& scene);

inline constexpr float kHazardLabX = 5000;
inline constexpr float kHazardLabZ = 5000;

}  // namespace content
