#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ErrorRoutes.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class PanelGroup;
}

namespace Jov {

// The screen inside the error root that opens the dialog of each refusal and of each backend failure: the
// root fades in, every dialog pops out and the chosen one pops in over it.
class ErrorRootPanel final : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::PanelGroup> errorPanelTextButton;
    engine::Ref<engine::PanelGroup> errorPanelHeaderTextButton;
    engine::Ref<engine::PanelGroup> errorPanelTextYesNo;
    engine::Ref<engine::PanelGroup> errorPanelHeaderTextYesNo;

    void ShowPanel(const engine::Ref<engine::PanelGroup>& group);
    void HideAllPanels();

    const engine::Ref<engine::PanelGroup>& GroupOf(ErrorDialogKind kind) const;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
