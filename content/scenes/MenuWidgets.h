#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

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

// A group inside a screen that starts hidden and takes no touches.
inline engine::PanelGroup* HiddenGroup(engine::GameObject* object) {
    auto* group = object->Add<engine::PanelGroup>();
    group->setOpacity(0);
    group->setInteractable(false);
    group->setBlocksInput(false);
    return group;
}

// A child of `size` at an offset from its parent's centre.
inline engine::GameObject* Placed(const char* name, engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->Add<engine::RectTransform>();
    rect->setAnchorOffset(at);
    rect->setSize(size);
    return object;
}

// A list of `size` at an offset from its parent's centre: a window (named after the list, "View" added) that the
// rows scroll through, and the content the rows are made in (named `name`, the object returned). The rows stand
// one after another, `spacing` apart, top down in the middle of it (vertical) or across its middle (horizontal);
// the content grows with them, so rows past the window's edge are dragged into it rather than lost beyond it.
inline engine::GameObject* ListContent(const char* name, engine::GameObject* parent, engine::Vector2 at,
                                       engine::Vector2 size, engine::LayoutGroup::Kind kind, float spacing) {
    using engine::LayoutGroup;
    const bool across = kind == LayoutGroup::Kind::Horizontal;
    engine::GameObject* window = Placed((std::string(name) + "View").c_str(), parent, at, size);
    engine::GameObject* content = engine::GameObject::Create(name, window);
    auto* rect = content->Add<engine::RectTransform>();
    // Pinned at the edge the rows start from, so growing moves none of the rows already there.
    const engine::Vector2 edge = across ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 1};
    rect->setAnchorMin(edge);
    rect->setAnchorMax(edge);
    rect->setPivot(edge);
    rect->setSize(size);
    auto* rows = content->Add<LayoutGroup>();
    rows->setKind(kind);
    rows->setSpacing(across ? engine::Vector2{spacing, 0} : engine::Vector2{0, spacing});
    rows->setChildAlignment(across ? LayoutGroup::Alignment::MiddleCenter : LayoutGroup::Alignment::UpperCenter);
    rows->setGrowsToFit(true);
    auto* scroll = window->Add<engine::ScrollView>();
    scroll->setViewport(window->Get<engine::RectTransform>());
    scroll->setContent(rect);
    scroll->horizontal = across;
    scroll->vertical = !across;
    return content;
}

// A pressable button of `size` at an offset from its parent's centre, of the engine's kind unless told.
template <class ButtonType = engine::Button>
ButtonType* PageButton(const char* name, engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* object = Placed(name, parent, at, size);
    object->Add<engine::Image>();
    return object->Add<ButtonType>();
}

}  // namespace content::menu_widgets
