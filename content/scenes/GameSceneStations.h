#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Jov {
class EnvironmentManagerGame;
}

namespace content {

// The stations the truck meets in the game scene: the fuel pumps by the road's fuel area, the truck wash and
// the level-1 company garage the road leads into after the underpass, the level-3 garage the road passes
// earlier (built on the garage object the road holds), one barrier of each kind off the road, and the scene's
// door and barrier controllers.
void BuildGameSceneStations(engine::Scene& scene);
// Makes `garage` (an object of the road) the level-3 company garage, its entry at road position z.
void BuildLevelThreeGarage(engine::GameObject& garage, float z);
// Two pumps by the road's fuel area, the first one marked as the area's pump.
void BuildFuelPumps(engine::GameObject& fuelArea);
// The wash's foam, water and bubble templates and the windscreen dirt picture on the environment.
void SetWashTemplates(Jov::EnvironmentManagerGame& environment);
// The stations' assets: the wash templates, the fuel arrow, the garage lock and logo, the glowing wall material.
void RegisterStationAssets();

// Where the road's wash and level-1 garage stand (z), after the underpass.
inline constexpr float kTruckWashZ = 470;
inline constexpr float kLevelOneGarageZ = 530;
// The built-in paths of the stations' assets.
inline constexpr const char* kWashFoamTemplate = "CarWash/Foam";
inline constexpr const char* kWashWaterTemplate = "CarWash/Water";
inline constexpr const char* kWashBubbleTemplate = "CarWash/Bubble";
inline constexpr const char* kBugWindowTexture = "Textures/BugWindow1";
inline constexpr const char* kGarageWallsMaterial = "Materials/GarageWalls";
inline constexpr const char* kCompanyLogoSprite = "company_logo_000";

}  // namespace content
