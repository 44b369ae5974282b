#pragma once

#include <vector>

#include "world/CityReference.h"

namespace engine {
class Scene;
}

namespace Jov {
class MapLoadingManager;
}

namespace content {

// The game scene: the gameplay UI manager, the city with its environment, the area triggers that add the
// port, airport, offroad and club scenes, a tunnel, a city interior's doors, the sky dome, the street lamps
// and the render effects.
void BuildGameScene(engine::Scene& scene);
// Registers the game scene with its effects' assets, the world's grid cells, their companions and grid parts
// (streamed by key), the area scenes and the city interiors (loaded by name).
void RegisterWorldScenes();
// Fills the world streaming's tables of the cells every city and village lies in.
void PlaceCitiesAndVillages(Jov::MapLoadingManager& world);
// The cells of the seed's cities, in the seed's order, as the world streaming's table holds them.
std::vector<Jov::CityReference> SeedCities();

inline constexpr const char* kGameScene = "GameScene";

// The grid cells the world holds, with their companions; (0,0) is the menu's garage cell.
inline constexpr int kGridCells[][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 1}};
// The grid-part scenes of cell (1,1).
inline constexpr int kGridPartsOfFirstCell = 2;

// A city interior's pair of scenes; each door adds its own and removes the other.
inline constexpr const char* kInteriorGarage = "CityInside_Istanbul_Garage";
inline constexpr const char* kInteriorMarket = "CityInside_Istanbul_Market";

}  // namespace content
