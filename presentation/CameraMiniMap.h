#pragma once

#include "presentation/JovMiniMapCameraType.h"

namespace Jov {

// The map camera's mode as the camera manager and the map world keep it.
struct CameraMiniMap {
    JovMiniMapCameraType jovMiniMapCameraType = JovMiniMapCameraType::MiniMapGamePlay;
};

}  // namespace Jov
