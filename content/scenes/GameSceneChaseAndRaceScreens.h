#pragma once

namespace engine {
class GameObject;
}

namespace Jov {
class UIManagerGamePlay;
}

namespace content {

// The sprint race's standings on the race dashboard and the finish board, the race-start shots' cover, the
// speed camera's capture screen (with its continue button) and too-slow notice, the jump-X banners and the
// flash, all hidden at first on the game scene's canvas; and the opponents' twenty paint colours.
void BuildSprintRaceScreens(Jov::UIManagerGamePlay& ui, engine::GameObject* canvas);
// The police chase's HUD (catch and escape bars, corner tint, five stars, bounty), the busted screen with its
// black cover and the escaped screen, each with its continue button, hidden at first; the hit cries; and, on
// `station`, the points where a bust puts the truck and the player.
void BuildPoliceChaseScreens(Jov::UIManagerGamePlay& ui, engine::GameObject* canvas, engine::GameObject* station);
// The chasers, the follow marker, the SUV spawner, the hit-cry source, the speed camera's view, the race's
// start camera and name tag, and the siren, capture and cry clips.
void RegisterChaseAndRaceAssets();

}  // namespace content
