#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

struct AdPlacementData;

// The watch-to-earn placements; held in memory only.
struct WatchToEarnAdData {
    List<Shared<AdPlacementData>> adPlacementDataList{Empty};
};

}  // namespace MAVO3::Server::Domain::Models
