#pragma once

#include <vector>

#include "engine/CopyFields.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Renderer.h"

namespace engine {

// A line through points (a route on the map, a rope). Its width along the line is widthMultiplier times the
// width curve, which runs from startWidth to endWidth until one is set.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    float widthMultiplier = 1;
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin; points past the new count are dropped.
    void setPositionCount(int count);
    // A point outside the line is refused with an error line; reading one gives zero.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Replaces every point, and the count with them.
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float startWidth() const { return widthCurve_.Evaluate(0); }
    float endWidth() const { return widthCurve_.Evaluate(1); }
    void setStartWidth(float width) { widthCurve_ = Curve::Linear(0, width, 1, endWidth()); }
    void setEndWidth(float width) { widthCurve_ = Curve::Linear(0, startWidth(), 1, width); }
    const Curve& widthCurve() const { return widthCurve_; }
    void setWidthCurve(Curve curve) { widthCurve_ = std::move(curve); }

    // The gradient's first and last colours; setting one makes the gradient a blend between the two ends.
    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    void setStartColor(Color color) { SetEndColors(color, endColor()); }
    void setEndColor(Color color) { SetEndColors(startColor(), color); }

private:
    void SetEndColors(Color start, Color end);

    std::vector<Vector3> positions_;
    Curve widthCurve_ = Curve::Linear(0, 1, 1, 1);

public:
    ENGINE_COPYABLE(Renderer, useWorldSpace, widthMultiplier, colorGradient, positions_, widthCurve_);
};

}  // namespace engine
