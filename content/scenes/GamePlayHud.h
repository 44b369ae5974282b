#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class GamePlayPanel;
}

namespace content {

// The driving HUD's controls on its screen, each with a rect transform, wired to the HUD: pedals with their
// press tweens, handbrake, nitro with its gauge, the three control layouts (arrows, the on-screen wheel's
// `steeringParent`, tilt) each with its horn, gears, cruise, the settings drawer with its sub-panels, the
// radio, the air-suspension gauge, the drift switch, the reverse lever, the pause and reset buttons, the camera
// hints, the pop-ups and the restart fade. Laid out on a 1920 x 1080 screen so that no two controls a player
// can press overlap.
void BuildDrivingHud(Jov::GamePlayPanel& hud, engine::GameObject& screen, engine::GameObject& steeringParent);
// The layout of the steering-wheel control type, hidden: the on-screen wheel in the screen's lower left corner.
engine::GameObject* BuildSteeringLayout(engine::GameObject& canvas);
// The tyre-smoke material the drift switch tints.
void RegisterGamePlayHudAssets();

inline constexpr const char* kTyreSmokeMaterial = "Effects/TyreSmoke";

}  // namespace content
