#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Jov {
class UIManagerGamePlay;
}

namespace content {

// The on-foot weapon shop on the game scene's canvas, switched off until the character walks into a shop: the
// weapon's picture, name and price, the two arrows, the buy button with its "BUY"/"OWNED" text and the close
// button, offering the seed's weapons; and their pictures in the built-in folder "Weapons/".
void BuildGunShop(Jov::UIManagerGamePlay& ui, engine::GameObject* canvas);

// The shop's place in the world, off the road: a "GunShop" trigger the on-foot character walks into, marked as a
// shop, with the shop's icon above it.
void BuildGunShopSpot(engine::Scene& scene);

}  // namespace content
