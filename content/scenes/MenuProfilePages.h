#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class MainMenuPanel;
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The menu's pages about the player and the other players: the profile page (company card, achievements and
// leaderboards tabs, talents, favourite-truck list), the new-achievement pop-up of the main menu and the
// friends page. All start hidden; the profile page's object stays off until the top bar's profile button.
void BuildProfilePages(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, engine::GameObject* canvas);
// The profile page's two information buttons open the menu's one information pop-up, which lies above every
// page and so is built after them.
void ConnectProfileInfoPopup(engine::GameObject* canvas);

}  // namespace content
