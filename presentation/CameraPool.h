#pragma once

#include <string>

#include "presentation/JovCameraType.h"
#include "presentation/JovCameraTypeGame.h"

namespace Jov {

// The camera rig of one truck, by the truck's item id. The rigs come with the camera modes; for now the record
// keeps the camera types the game sets on it.
struct CameraPool {
    std::string ItemId;
    JovCameraType jovCameraType = JovCameraType::Free;
    JovCameraTypeGame jovCameraTypeGame = JovCameraTypeGame::TPS;
};

}  // namespace Jov
