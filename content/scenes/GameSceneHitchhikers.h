#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// The world part's hitchhikers, left of the road and clear of every lane the other drives take: Beach spots
// where the offline draw may stand a walking hitchhiker with its pick-up area, and one roadside pick-up area
// with its standing figure.
void BuildHitchhikerSpots(engine::GameObject* part);
// The hitchhiker templates ("Hitchhikers/Beach/0".."7", "Hitchhikers/Normal/0".."8"), the standing persons and
// the "HitchhikerArea" asset.
void RegisterHitchhikerAssets();
// The standing persons a roadside area draws from, by passenger id from 1 (the seated ones share the ids).
std::vector<std::string> StandingPassengerPaths();

// Where the hitchhikers wait: left of the road's start.
inline constexpr float kHitchhikerSpotsX = -80;
inline constexpr float kHitchhikerSpotsZ = 300;

}  // namespace content
