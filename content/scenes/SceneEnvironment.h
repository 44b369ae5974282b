#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Jov {
class EnvironmentManagerGame;
}

namespace content {

// The environment's look of a scene: under `root` its main sky (with its clock and the sun's glare) and one
// preset per weather, and its templates of fog volumes, rain and snow, the sun's flares, the truck's spray
// and trigger; the road decals snow covers and the barriers that glow at night. A sky not `shown` starts
// switched off, for the menu, whose main menu switches it on.
void BuildEnvironmentWeather(engine::GameObject& root, Jov::EnvironmentManagerGame& environment, bool shown = true);
// The menu scene's environments: the sky's (hour, weather) and the menu's own (the maker logos beside the
// showroom truck, the fuel point's block).
void BuildMenuEnvironment(engine::Scene& scene);
// The weather's templates, materials, decal textures, shaders and reflection cube maps, and the maker logos.
void RegisterEnvironmentAssets();

inline constexpr const char* kLogoParentName = "ShowroomLogoParent";

}  // namespace content
