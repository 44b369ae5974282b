/*
 * Holds a canvas's scaling and camera settings and touches UiLayoutStamp when one changes, so that
 * hit targets collected from the old layout are rebuilt.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/App.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

ENGINE_COPYABLE_DEFINE(Canvas, Component, renderMode_, sortOrder_, referenceSize_, match_, worldCamera_);

void Canvas::setMatch(float match) {
    if (std::isnan(match)) return;
    match = Mathf::Clamp01(match);
    if (match_ == match) return;
    match_ = match;
    UiLayoutStamp::Touch();
}

void Canvas::setWorldCamera(Camera* camera) {
    if (worldCamera_.get() == camera) return;
    worldCamera_ = Ref<Camera>(camera);
    UiLayoutStamp::Touch();
}

void Canvas::OnEnabled() {
    EventSystem::Current();
    UiLayoutStamp::Touch();
}

float Canvas::ScaleFactor() const {
    if (referenceSize_.x <= 0 || referenceSize_.y <= 0) return 1;
    const double w = static_cast<double>(App::ScreenWidth()) / referenceSize_.x;
    const double h = static_cast<double>(App::ScreenHeight()) / referenceSize_.y;
    // A 1600 x 900 screen with an 800 x 900 reference gives ratios 2 and 1: match 0 scales by 2,
    // 0.5 by about 1.41 and 1 by 1.
    return static_cast<float>(std::pow(w, 1.0 - match_) * std::pow(h, static_cast<double>(match_)));
}

}  // namespace engine
