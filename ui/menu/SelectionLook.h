#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/uieffects/UIShiny.h"

namespace Jov {

// The looks of profile creation's lists and buttons: a background for passive and one for selected, and the
// shine that keeps drawing the eye to a button once it may be pressed.
class SelectionLook {
public:
    SelectionLook() = delete;

    static void Show(engine::Image* passive, engine::Image* active, bool selected) {
        if (passive) passive->gameObject().SetActive(!selected);
        if (active) active->gameObject().SetActive(selected);
    }

    static void LoopShine(engine::GameObject* effect) {
        auto* shine = effect ? effect->Get<platform::uieffects::UIShiny>() : nullptr;
        if (!shine) return;
        shine->setEnabled(true);
        shine->loop = true;
        shine->Play();
    }
};

}  // namespace Jov
