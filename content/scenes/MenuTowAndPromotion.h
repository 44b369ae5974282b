#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Jov {
class MainMenuPanel;
}  // namespace Jov

namespace content {

// Two pop-ups of the menu, hidden at first: the tow offer for a truck left on the road, and the promotion of
// the desktop edition with its attention loop, which the main menu shows and hides.
void BuildMenuTowAndPromotion(engine::GameObject* canvas, Jov::MainMenuPanel* mainMenu);

}  // namespace content
