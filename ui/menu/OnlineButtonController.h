#pragma once

#include <string>

#include "engine/CopyFields.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

// A lobby button with two looks: the active image or the passive one, and a filter laid over it that dims the
// button while it takes no presses.
class OnlineButtonController : public engine::Component {
public:
    // Fills the references the scene left empty: the button and the first text of its own object, and the
    // images of the children "Active", "Passive" and "Filter"; then shows the flags it holds.
    void OnCreated() override;

    void SetActive(bool active);
    void SetInteractable(bool interactable);
    void Set(const std::string& text, bool interactable, bool active);
    void Set(const std::string& text);
    void AddListener(engine::Delegate<> listener);
    void RemoveListener(const engine::Delegate<>& listener);
    void RemoveAllListeners();

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> ActiveImage, PassiveImage, Filter;
    bool IsInteractable = true;
    bool IsActive = true;

    ENGINE_COPYABLE(engine::Component, Button, Text, ActiveImage, PassiveImage, Filter, IsInteractable, IsActive);
};

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
