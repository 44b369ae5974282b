#pragma once

#include "models/settings/QualityType.h"

namespace Jov {

// The graphics level last applied and the shadow distance that went with it; the game scene gets that
// distance back after the menu's own.
struct QualityData {
    MAVO3::Server::Domain::Models::QualityType QualityType = MAVO3::Server::Domain::Models::QualityType::Low;
    float ShadowDistance = 0;
    // Set by every application of a level.
    bool IsChanged = false;
};

}  // namespace Jov
