#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Jov {
class MapPanel;
}

namespace content {

// The game scene's map: the full-map screen on the gameplay canvas (hidden until the gameplay screens switch
// to it) and the map world it films, a small copy of the city with its markers, road layers, service icons
// and name labels. The panel's group is the full-map screen the gameplay screens switch to.
Jov::MapPanel* BuildGameSceneMap(engine::Scene& scene, engine::GameObject* canvas);
// The map world's road material and icon picture.
void RegisterMapAssets();
// The fingers' control of the map camera, on a map world whose ground lies level through its object.
void AddMapTouchControl(engine::GameObject& mapWorld);

// The map world lies beside the city at a thousandth of its size; the map transform on the persistent root
// carries these values, which both the map screen and this layout read. It lies within the range the map
// camera's touch control keeps the camera in.
inline constexpr float kMapWorldScale = 0.001f;
inline constexpr engine::Vector3 kMapWorldOffset{-2000, 0, -1500};

inline constexpr const char* kMapRoadMaterial = "Materials/MapRoad";
inline constexpr const char* kMapPlayerMaterial = "Materials/MapPlayerMarker";
inline constexpr const char* kMapIconTexture = "MapIcons/Service";

}  // namespace content
