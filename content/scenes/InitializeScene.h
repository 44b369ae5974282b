#pragma once

namespace engine {
class Scene;
}

namespace content {

// The start-up scene: the first scene the game opens.
void BuildInitializeScene(engine::Scene& scene);

}  // namespace content
