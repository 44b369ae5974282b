#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/rendering/LineRenderer.h"

namespace Jov {

// Navigation routes. It lives on the persistent root but takes no part in the start-up; routes come with the
// gameplay subsystem. For now it holds the route line the map screens show and restyle.
class NavigationManager : public engine::Component {
public:
    static inline engine::Ref<NavigationManager> Instance;

    void OnCreated() override { Instance = this; }

    // The route drawn on the map world; no points until a route is drawn.
    engine::Ref<engine::LineRenderer> lineRenderer;
};

}  // namespace Jov
