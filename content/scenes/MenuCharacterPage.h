#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Jov {
class MainMenuPanel;
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The menu's character page, switched off until the main menu's avatar button opens it: its card row, the
// shown character's details and buttons, the arrows, the camera on the 3D character and the drag that turns it.
void BuildCharacterPage(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, engine::GameObject* canvas,
                        engine::Scene& scene);

}  // namespace content
