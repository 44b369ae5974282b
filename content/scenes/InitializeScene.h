#pragma once

namespace engine {
class Scene;
}

namespace content {

// The start-up scene: the first scene the game opens.
void BuildInitializeScene(engine::Scene& scene);
// The splash frames, logo and sound of the start-up scene.
void RegisterInitializeAssets();

}  // namespace content
