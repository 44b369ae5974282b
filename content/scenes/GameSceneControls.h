#pragma once

namespace engine {
class GameObject;
class PanelGroup;
}  // namespace engine

namespace Jov {
class GamePlayPanel;
class UIManagerGamePlay;
}  // namespace Jov

namespace content {

// The pause menu on the game scene's canvas, its object inactive until the driving screen pauses: the base
// page (level badges, resume, general, settings, main menu, more games and the leave button that asks first),
// the general page's toggle groups and readouts, the settings page's eight sliders, the back strip and the
// leave-to-menu confirmation. Returns the menu's group, the manager's pause screen.
engine::PanelGroup* BuildPauseMenu(engine::GameObject* canvas);
// The cab dashboard on the driving screen, in a row of its own between the HUD's controls, with the cab's
// window buttons `windows` as its window buttons; and the companion mini dashboard.
void BuildDashboard(Jov::GamePlayPanel& hud, engine::GameObject& windows);
// The touch sticks: the cab look in the cab camera's hint group, the right mirror in its view, and walking and
// turning on the on-foot screen.
void BuildJoysticks(Jov::UIManagerGamePlay& ui, Jov::GamePlayPanel& hud);

}  // namespace content
