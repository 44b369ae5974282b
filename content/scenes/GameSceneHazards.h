#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// The storm beside the city: a tornado wandering a field of its own west of the road with loose debris there,
// and a lightning spawner beside the road's start, off its lanes.
void BuildTornado(engine::GameObject& tornado);
void BuildHazards(engine::Scene& scene);

// Where the tornado roams and the debris lies: far enough west that nothing it throws reaches the lanes.
inline constexpr float kHazardFieldX = -800;
inline constexpr float kHazardFieldZ = 1000;
inline constexpr float kHazardFieldSize = 500;

}  // namespace content
