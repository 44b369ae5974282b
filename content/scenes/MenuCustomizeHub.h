#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class UIManagerMenu;
}

namespace content {

// The customisation hub's screen over the menu: the two touch areas at the back, the base view with the eleven
// category buttons down the right edge, one group per category (the paint and rim pages, the body-kit and
// bull-bar lists along the bottom with the bull-bar picker, and the other categories' groups), the cart down
// the left edge, the buy pop-up, and the one back button in the bottom-left corner. The menu manager gets the
// hub's group, the paint page and the cart. Built after the colour picker, which the hub shows beside the rim
// and interior pages. The hub is enabled before its category pages, so its back-key handler answers first.
void BuildCustomizeHub(Jov::UIManagerMenu& menu, engine::GameObject* canvas);

}  // namespace content
