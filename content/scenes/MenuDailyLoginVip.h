#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class MainMenuPanel;
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The daily-login screen over the main menu (four week toggles, seven calendar cells made from one template,
// the big prize, the congratulations pop-up and the back button) and the VIP screen in place of the main menu
// (the page with its bar, texts, level arrows and prize lines made from one template, and the fill screen),
// with the main menu's VIP button and the daily-login button's swinging icon. Both screens start switched off;
// the main menu's buttons switch them on.
void BuildDailyLoginAndVip(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, engine::GameObject* canvas);
// The VIP page's info button opens the menu's information pop-up, which lies above the screens.
void ConnectVipInfoPopup(engine::GameObject* canvas);

}  // namespace content
