#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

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

// Where the hitchhikers wait: on the track that leaves the road to the left after the speed camera, far from
// the road's lanes and the police square on its right. The roadside area lies on the track, the Beach spots in
// a row beside where a truck braking at its end comes to rest.
inline constexpr engine::Vector3 kRoadsideArea{-66, 0, 110};
inline constexpr engine::Vector3 kBeachSpotsFrom{-134, 0, 140};

}  // namespace content
