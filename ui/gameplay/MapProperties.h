#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// What the map scene says of itself: its id and its price.
class MapProperties : public engine::Component {
public:
    std::string mapID;
    int mapCost = 0;

    ENGINE_COPYABLE(engine::Component, mapID, mapCost);
};

}  // namespace Jov
