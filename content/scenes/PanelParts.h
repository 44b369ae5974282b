#pragma once

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::panel_parts {

// An element of a panel, at an offset from its parent's centre.
inline engine::GameObject* Element(const char* name, engine::GameObject* parent, engine::Vector2 offset,
                                   engine::Vector2 size) {
    return menu_widgets::Placed(name, parent, offset, size);
}

// A button with a picture, which is what a finger meets.
inline engine::Button* ButtonAt(const char* name, engine::GameObject* parent, engine::Vector2 offset) {
    engine::GameObject* object = Element(name, parent, offset, {240, 100});
    object->Add<engine::Image>();
    return object->Add<engine::Button>();
}

inline engine::Text* TextAt(const char* name, engine::GameObject* parent, engine::Vector2 offset) {
    return Element(name, parent, offset, {400, 60})->Add<engine::Text>();
}

inline engine::Image* ImageAt(const char* name, engine::GameObject* parent, engine::Vector2 offset) {
    return Element(name, parent, offset, {80, 80})->Add<engine::Image>();
}

}  // namespace content::panel_parts
