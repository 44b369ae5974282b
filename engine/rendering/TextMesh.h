#pragma once

#include <string>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/math/Color.h"

namespace engine {

// Text shown in the world (number plates, floating labels).
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1;

    ENGINE_COPYABLE(Component, text, color, fontSize, characterSize);
};

}  // namespace engine
