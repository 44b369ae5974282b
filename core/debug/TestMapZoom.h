#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IPointerHandler.h"
#include "ui/gameplay/MapScrollAndPinch.h"

namespace Jov {

// Tries out the map's touch handling: a touch on its object is logged in canvas units, and ZoomOut asks the
// map camera to fit the current route. A developer aid of the developer test scene.
class TestMapZoom : public engine::Component, public engine::IPointerHandler {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<MapScrollAndPinch> mapScrollAndPinch;

    void OnPointerDown(engine::PointerData& data) override;
    void ZoomOut();

    // A screen point in the canvas's reference units; the point as it is when the canvas has no reference size.
    engine::Vector2 ToCanvasUnits(engine::Vector2 screenPoint) const;

    ENGINE_COPYABLE(engine::Component, canvas, mapScrollAndPinch);
};

}  // namespace Jov
