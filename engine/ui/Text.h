#pragma once

#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Color.h"

namespace engine {

// A text label. Nothing is drawn: tests and the headless game read what it would show. Hidden by disabling the
// component or deactivating its object.
class Text : public Component {
public:
    Text() = default;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }

    ENGINE_COPYABLE(Component, text_, color_, fontSize_);

private:
    std::string text_;
    Color color_ = Color::white();
    int fontSize_ = 14;
};

}  // namespace engine
