#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace content {

// The world part's props away from every road the scripts drive: a parkour corner (a sliding platform, a
// swinging hammer and a checkpoint sign that faces the camera), the trailer drop-off area and a trailer spawn
// point, on the far left of the city.
void BuildGameSceneWorldProps(engine::GameObject& part);
// Their assets: the street events' map icons and the trailer table with its two trailers.
void RegisterWorldPropAssets();

inline constexpr engine::Vector3 kWorldPropsCorner{-220, 0, 320};
inline constexpr const char* kTrailerTable = "Trailers/TrailerTable";

}  // namespace content
