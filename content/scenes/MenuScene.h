#pragma once

namespace engine {
class Scene;
}

namespace content {

// The menu scene, the game's home once the start-up has ended. For now it holds the menu UI manager, which
// the other subsystems reach through its instance; the menu screens come with the menu UI.
// It also holds the colour picker the customisation screens share, closed, the customisation cart and the buy
// pop-up (switched off until the customisation hub takes them in), the scene's input block, the menu
// environment and the spots where the spawner places the showroom and garage trucks and the showroom characters.
void BuildMenuScene(engine::Scene& scene);

// The streaming key of the menu scene, its scene type's member name.
inline constexpr const char* kMenuScene = "MenuScene";

}  // namespace content
