#pragma once

namespace engine {
class GameObject;
class PanelGroup;
}

namespace Jov {
class UIManagerMenu;
}

namespace content {

struct CustomizeCartParts {
    engine::PanelGroup* cart = nullptr;
    engine::PanelGroup* backdrop = nullptr;
    engine::PanelGroup* popUp = nullptr;
};

// The customisation cart down the left edge (its rows, their template, the totals, the confirm and clear
// buttons), hidden, and the buy pop-up over its backdrop, in the customisation hub's screen. The menu manager
// gets the cart.
CustomizeCartParts BuildCustomizeCart(Jov::UIManagerMenu& menu, engine::GameObject* hub);

}  // namespace content
