#pragma once

namespace engine {
class Scene;
}

namespace content {

// The developer test scene: the minimap's two cameras with TestMinimap, a map panel over the screen with
// TestMapZoom and the map camera's touch controller, TestInstantiate with a small garage template, the hazard
// lab and the navigation-mesh tools (the jump-point linker and the path tester). It
// exists in developer builds only, added over the scene on show by the console's action.
void BuildDeveloperTestScene(engine::Scene& scene);
// The scene and the garage template it copies.
void RegisterDeveloperTestScene();

inline constexpr const char* kDeveloperTestScene = "DeveloperTest";
inline constexpr const char* kDeveloperGarageTemplate = "DeveloperTest/Garage";
// Below every screen of the game, so the map panel takes only touches that meet no other screen.
inline constexpr int kDeveloperCanvasSortOrder = -100;
// How near the path tester's chain must come to its target.
inline constexpr int kPathTestMinDistance = 5;

}  // namespace content
