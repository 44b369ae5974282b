#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class UIManagerGamePlay;
}

namespace content {

// Where the scene's time trial starts: off the first road, a short drive ahead and to the left of the spawn.
inline constexpr float kTimeTrialStartX = -20;
inline constexpr float kTimeTrialStartZ = 30;
// Seconds the scene's time trial allows.
inline constexpr float kTimeTrialSeconds = 5;

// The street events' screens on the game scene's canvas: the card, the start cover and title, the four
// dashboards, the wrong-way banner, the countdown, the result and failure screens, the parkour and truck reset
// buttons, and the pause screen's leave button; and the parent the starters are placed under.
void BuildStreetEventScreens(Jov::UIManagerGamePlay& ui, engine::GameObject* canvas);

// The on-foot weapon HUD on the character screen: the action button and the rifle's aiming frame with its
// crosshair.
void BuildWeaponHud(Jov::UIManagerGamePlay& ui);

// The starters, courses, checkpoint colliders, the time-trial timer and the countdown's clips, by resource
// path: one time trial at levels 0 and 1, with a course of two checkpoints ahead of its start.
void RegisterStreetEventAssets();

}  // namespace content
