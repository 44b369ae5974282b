#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class UIManagerGamePlay;
}

namespace content {

// The gameplay UI manager's screens on the game scene's canvas, all hidden at first (the manager shows the
// driving screen as it starts): the on-foot, fuel, market, map, violation, travel, mission, pause, rest,
// toilet, ferry, welcome and black-fade screens, the get-in cover, the hitch-hiker offer, the stop hint and
// the interstitial countdown; and the HUD's clock, speed and gear readouts on the driving screen `hud`.
void BuildGamePlayScreens(Jov::UIManagerGamePlay& ui, engine::GameObject* canvas, engine::GameObject* hud);

}  // namespace content
