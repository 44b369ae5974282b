#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

// A light. Nothing is lit; its settings are read back.
class Light : public Component {
public:
    LightType type = LightType::Point;
    float intensity = 1;
    float range = 10;
    Color color = Color::white();
    float spotAngle = 30;  // degrees, spot lights only
    LightShadows shadows = LightShadows::None;
    LayerMask cullingMask = LayerMask::Everything();

    ENGINE_COPYABLE(Component, type, intensity, range, color, spotAngle, shadows, cullingMask);
};

}  // namespace engine
