#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class UIManagerGamePlay;
}

namespace content {

// The gameplay UI manager's score pop-up, record, cash and diamond banners, and its free-roam extras: the
// property offer, the stability and game-speed buttons with the speed slider, the repair button and the
// in-game phone with its open and close buttons, on the driving screen `hud` (all hidden at first but the
// buttons).
void BuildScoreAndFreeRoamScreens(Jov::UIManagerGamePlay& ui, engine::GameObject* canvas, engine::GameObject* hud);

// The objects the phone's code words place ahead of the truck, in the built-in resource folder.
void RegisterPhoneTemplates();

}  // namespace content
