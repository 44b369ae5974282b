#pragma once

#include <memory>
#include <string>

#include "content/scenes/MenuWidgets.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Sprite.h"
#include "engine/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The pictures and labels of the menu's reward screens, laid out as the editor would.
namespace content::menu_widgets {

// A sprite for each key a screen's items are shown by, registered once in the asset catalogue.
template <class Keys>
void RegisterSprites(const Keys& keys) {
    for (const char* key : keys) {
        if (engine::AssetCatalogue::Find(key)) continue;
        engine::AssetCatalogue::Register<engine::Sprite>(
            key, [key] { return std::make_unique<engine::Sprite>(key, nullptr, engine::Rect{}); });
    }
}

// A picture that is only looked at: a finger passes through it to what lies under.
inline engine::Image* Decoration(const char* name, engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::Image* image = Placed(name, parent, at, size)->Add<engine::Image>();
    image->setRaycastTarget(false);
    return image;
}

// A one-line label at an offset from its parent's centre.
inline engine::Text* TextAt(const char* name, engine::GameObject* parent, engine::Vector2 at, const std::string& text = "") {
    auto* label = Placed(name, parent, at, {300, 50})->Add<engine::Text>();
    label->setText(text);
    return label;
}

// A reward screen's content of `size`, which grows in from 0.9 each time the screen opens.
inline engine::GameObject* OpeningBase(engine::GameObject* screen, engine::Vector2 size) {
    engine::GameObject* base = Placed("BasePanel", screen, {}, size);
    base->transform().setLocalScale({0.9f, 0.9f, 0.9f});
    auto* opening = base->Add<engine::TweenAnimation>();
    opening->kind = engine::TweenAnimation::Kind::Scale;
    opening->endValue = {1, 1, 1};
    opening->duration = 0.2f;
    return base;
}

}  // namespace content::menu_widgets
