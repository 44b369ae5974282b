#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/rendering/LineRenderer.h"

namespace Jov {

// Hands its line's points to the shared navigation service. It copies them at its start, once the scene has
// given it its line.
class NavigationItem : public engine::Component {
public:
    void OnStarted() override;

    engine::Ref<engine::LineRenderer> _lineRenderer;
};

}  // namespace Jov
