#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Jov {
class UIManagerMenu;
}  // namespace Jov

namespace content {

// The showroom screen over the menu (thumbnails, the truck's buy area and toggle, the cards, the cab view's
// controls, the pop-up slots with the buy-for-yourself pop-up), the shop's purchase handler, and the truck
// card's buy button in the card's locked overlay. Registers the "Showroom" stage template the root game
// manager places while the showroom is open. Call after the truck card is built.
void BuildShowroom(Jov::UIManagerMenu& menu, engine::GameObject* canvas);

// The stage template: the root carries the stage component, a reflective floor and the point the menu's
// cameras look at.
void RegisterShowroomTemplate();

}  // namespace content
