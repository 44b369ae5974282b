#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/rendering/LineRenderer.h"
#include "gameplay/FromTargetPosition.h"

namespace Jov {

// Navigation routes. It lives on the persistent root but takes no part in the start-up; routes come with the
// gameplay subsystem. For now it holds the route line the map screens show and restyle, and the route ends the
// minimap frame measures the distance left on.
class NavigationManager : public engine::Component {
public:
    static inline engine::Ref<NavigationManager> Instance;

    void OnCreated() override { Instance = this; }

    // The route drawn on the map world; no points until a route is drawn.
    engine::Ref<engine::LineRenderer> lineRenderer;

    // The ends of the route being driven, from the trailer's pick-up and from the player's truck. Until routes
    // are chosen here both give `routeEnds`, the origin at first.
    FromTargetPosition GetFromTrailerTargetDropPosition() const { return routeEnds; }
    FromTargetPosition GetFromPLayerTrailerTargetDropPosition() const { return routeEnds; }
    FromTargetPosition routeEnds;
};

}  // namespace Jov
