#pragma once

namespace engine {
class GameObject;
class PanelGroup;
}  // namespace engine

namespace Jov {
class UIManagerGamePlay;
}  // namespace Jov

namespace content {

// The small screens of the drive that belong to the driver's needs, the police's tickets and the city welcome,
// each under the gameplay canvas and hidden until the gameplay UI manager or its caller shows it: the on-foot
// buttons, the fuel-loading screen (which swaps with `drivingScreen`), the tow and out-of-fuel offers, the rest
// and toilet offers and stops, the rest area's sign, the ticket, the penalty banner and the welcome banner.
void BuildDriverPanels(engine::GameObject* canvas, engine::PanelGroup* drivingScreen);

// Hands those screens to the gameplay UI manager as its groups of the same job, which it fades in and out:
// the on-foot and fuel-loading screens, the rest and toilet stops, the ticket and the welcome banner.
void UseDriverPanels(Jov::UIManagerGamePlay& ui, engine::GameObject& canvas);

}  // namespace content
