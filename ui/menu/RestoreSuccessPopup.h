#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
}

namespace Jov {

// The notice that the store's purchases were restored; either of its buttons fades it out.
class RestoreSuccessPopup : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> closeButton, confirmButton;

    static constexpr float kFadeSeconds = 0.2f;

    ENGINE_COPYABLE_DECLARED;

private:
    void Close();

    ControlHooks _controls;
};

}  // namespace Jov
