#pragma once

namespace Jov {

// What the map camera films: the menu map, the driving minimap, the full map flat or in perspective.
enum class JovMiniMapCameraType : int {
    None = 0,
    MiniMapMenu = 1,
    MiniMapGamePlay = 2,
    MiniMapOrthographic = 3,
    MiniMapPerspective = 4,
};

}  // namespace Jov
