#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The map camera's touch controller. Its pan, pinch and route fly-over come with the map screen; for now it
// records the requests to fit the current route in view.
class MapScrollAndPinch : public engine::Component {
public:
    // Asks the map camera to move to the middle of the current route once the route has been found.
    void BetweenTargetsZoom() { ++betweenTargetsZoomCalls; }
    int betweenTargetsZoomCalls = 0;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
