#pragma once

namespace engine {
class GameObject;
}
namespace Jov {
class UIManagerMenu;
}

namespace content {

// The online lobby on the menu canvas: the room list with its ready view on the menu's join-room group, the
// room creation screen on its own group, and the password pop-up. The drive panel's online button opens the
// list; its back button returns to the main menu.
void BuildLobby(Jov::UIManagerMenu& menu, engine::GameObject* canvas);

}  // namespace content
