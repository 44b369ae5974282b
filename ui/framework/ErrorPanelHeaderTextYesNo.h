#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// A yes/no error dialog with a sub-header that no refusal opens yet: both of its buttons only close.
class ErrorPanelHeaderTextYesNo final : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> subHeaderText;
    engine::Ref<engine::Text> explanationText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    ENGINE_COPYABLE_DECLARED;

private:
    ControlHooks _controls;
};

}  // namespace Jov
