#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class UIManagerGamePlay;
}

namespace content {

// The on-foot weapon shop on the game scene's canvas, switched off until the character walks into a shop: the
// weapon's picture, name and price, the two arrows, the buy button with its "BUY"/"OWNED" text and the close
// button, offering the seed's weapons; and their pictures in the built-in folder "Weapons/".
void BuildGunShop(Jov::UIManagerGamePlay& ui, engine::GameObject* canvas);

}  // namespace content
