#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

namespace content {

// The city's world part: its nested content areas with their buildings, night objects and billboards, its
// flat detail areas, and along the road ahead of the car spawn point one trigger of each kind the truck's
// hub answers (a diamond, a speed camera, a street event, a garage...).
void BuildGameSceneWorldPart(engine::Scene& scene);
// The world part's assets: the building material and the cash pickups a pedestrian drops.
void RegisterWorldPartAssets();

// The built-in paths of the world part's assets.
inline constexpr const char* kCityBuildingsMaterial = "Materials/CityBuildings";
inline constexpr const char* kCashPickupTemplate = "CashPrefabs/CashPickup";
// The road's triggers start this far ahead (+z) of the car spawn point and lie this far apart.
inline constexpr float kFirstRoadTriggerZ = 10;
inline constexpr float kRoadTriggerSpacing = 20;
// How far from the first road's middle a trigger stands that no drive along the road may cross.
inline constexpr float kBesideTheRoad = 60;
// The sprint race off the first road: its starter beside the road, facing back down it (-z), and its course
// straight back along that lane, which no other drive takes.
inline constexpr float kSprintLaneX = kBesideTheRoad;
inline constexpr float kSprintStarterZ = kFirstRoadTriggerZ + 3 * kRoadTriggerSpacing;
inline constexpr float kSprintFirstCheckpointZ = kSprintStarterZ - 30;
// The square right of the road where a police chase can start.
inline constexpr engine::Vector3 kChaseSquare{115, 0, 129};

}  // namespace content
