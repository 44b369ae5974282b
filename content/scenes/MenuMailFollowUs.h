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

// The mail page the top bar's mail button opens, with its row template and the wiggle of the mail icon; the
// follow-us pop-up over the main menu with its base and description pages and the shake of the follow-us
// button; and the diamond in the menu world the player can drag about. The pages start hidden.
void BuildMailAndFollowUs(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, engine::GameObject* canvas,
                          engine::Scene& scene);

}  // namespace content
