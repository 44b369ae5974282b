#pragma once

#include "engine/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"

namespace content::menu_widgets {

// A child object named `name` carrying a new T.
template <class T>
T* Part(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent)->Add<T>();
}

// A full-screen group that starts hidden and takes no touches.
inline engine::GameObject* HiddenScreen(const char* name, engine::GameObject* canvas) {
    engine::GameObject* screen = engine::GameObject::Create(name, canvas);
    auto* rect = screen->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    auto* group = screen->Add<engine::PanelGroup>();
    group->setOpacity(0);
    group->setInteractable(false);
    group->setBlocksInput(false);
    return screen;
}

// An element of `size` at an offset from its parent's centre.
inline engine::GameObject* Placed(const char* name, engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->Add<engine::RectTransform>();
    rect->setAnchorOffset(at);
    rect->setSize(size);
    return object;
}

// A pressable button of `size` at an offset from its parent's centre.
inline engine::Button* PageButton(const char* name, engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->Add<engine::RectTransform>();
    rect->setSize(size);
    rect->setAnchorOffset(at);
    object->Add<engine::Image>();
    return object->Add<engine::Button>();
}

}  // namespace content::menu_widgets
