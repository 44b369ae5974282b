#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class UIManagerMenu;
}

namespace content {

// The customisation cart down the left edge (its rows, their template, the totals, the confirm and clear
// buttons) and the hub's buy pop-up, under the switched-off object "CustomizeCartParent" until the
// customisation hub takes them in. The menu manager gets the cart.
void BuildCustomizeCart(Jov::UIManagerMenu& menu, engine::GameObject* canvas);

}  // namespace content
