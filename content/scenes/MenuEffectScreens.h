#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class UIManagerMenu;
}

namespace content {

// The truck data sheet the showroom and upgrade screens share, the truck pass screen, the level-up screen with
// its flip-book, and the upgrade screen's arrows and bar shines. All start hidden.
void BuildEffectScreens(Jov::UIManagerMenu& menu, engine::GameObject* canvas);

}  // namespace content
