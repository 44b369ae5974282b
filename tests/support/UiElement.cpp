#include "support/UiElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

engine::GameObject* UiElement(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                              engine::Vector2 size, bool picture) {
    engine::GameObject* element = engine::GameObject::Create(name, parent);
    auto* rect = element->Add<engine::RectTransform>();
    rect->setAnchorOffset(offset);
    rect->setSize(size);
    if (picture) element->Add<engine::Image>();
    return element;
}

}  // namespace testing_support
