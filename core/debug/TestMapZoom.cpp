/*
 * Logs touches on its object in canvas units and passes a zoom request on to the map.
 */
#include "core/debug/TestMapZoom.h"

#include "core/helpers/NumberFloatManager.h"
#include "engine/App.h"
#include "engine/Log.h"

namespace Jov {

void TestMapZoom::OnPointerDown(engine::PointerData& data) {
    const engine::Vector2 point = ToCanvasUnits(data.position);
    engine::Log::Info("=> X :" + NumberFloatManager::FloatText(point.x) + " => Y :" +
                      NumberFloatManager::FloatText(point.y));
}

void TestMapZoom::ZoomOut() {
    if (mapScrollAndPinch) mapScrollAndPinch->BetweenTargetsZoom();
}

engine::Vector2 TestMapZoom::ToCanvasUnits(engine::Vector2 screenPoint) const {
    const engine::Vector2 reference = canvas ? canvas->referenceSize() : engine::Vector2{};
    if (reference.x <= 0 || reference.y <= 0) return screenPoint;
    // Each axis scales by its own ratio: on a screen 1920 wide with a reference width of 1280, x
    // 960 becomes 960 * 1280 / 1920 = 640.
    return engine::Vector2{screenPoint.x * reference.x / static_cast<float>(engine::App::ScreenWidth()),
                           screenPoint.y * reference.y / static_cast<float>(engine::App::ScreenHeight())};
}

}  // namespace Jov
