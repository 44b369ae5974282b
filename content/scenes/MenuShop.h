#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class MainMenuPanel;
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The shop screen the top bar opens (the diamond and cash tabs with their lists, each made from one item
// template, the layout's bundle, boost and character tabs, and the back button) and the pro pack offer over the
// main menu (buy, the video, close); both start switched off. Call after the main menu and the top bar are built.
void BuildShopAndProPack(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, engine::GameObject* canvas);

// The map's object that opens the pro pack offer when tapped, in the menu's map world.
void BuildGetProButton(engine::GameObject& mapWorld);

}  // namespace content
