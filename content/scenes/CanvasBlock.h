#pragma once

namespace engine {
class Scene;
}

namespace content {

// The scene's input block: a full-screen panel on a canvas above every other, switched off until a
// press-animated button's click raises it for a moment. Each scene has its own; it takes over once the previous
// scene's has gone with its scene.
void BuildCanvasBlock(engine::Scene& scene);

// Above every screen canvas of the scenes, so a raised block catches every touch.
inline constexpr int kCanvasBlockSortOrder = 1000;

}  // namespace content
