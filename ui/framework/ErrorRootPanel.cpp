/*
 * Subscribes to the same events as the dialogs but handles the visible half: it maps an event to
 * one of four groups, raises the root panel event and plays the pop effects. The dialogs write
 * their texts from their own handlers, so a new event needs a listener on both sides unless it
 * comes from the route tables that both walk.
 */
#include "ui/framework/ErrorRootPanel.h"

#include "core/events/groups/Error.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIInitialize.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

namespace {
constexpr float kPopSeconds = 0.4f;
}  // namespace

void ErrorRootPanel::OnEnabled() {
    // The kind is copied but the group is looked up when the event fires, so a panel reference
    // changed after enabling is still honoured.
    for (const ErrorRoute& route : ErrorRoutes())
        _hooks.AddLinked(this, *route.event, [this, kind = route.kind] { ShowPanel(GroupOf(kind)); });
    for (const NamedErrorRoute& route : NamedErrorRoutes())
        _hooks.AddLinked(this, *route.event, [this] { ShowPanel(errorPanelHeaderTextButton); });
    _hooks.AddLinked(this, Events::UIInitialize::ShowErrorCreateProfileNameReason,
                     [this](const std::string&) { ShowPanel(errorPanelTextButton); });
    // A failed backend call is shown: the player would otherwise never learn that a purchase or a grant
    // did not happen.
    const auto showFailure = [this] { ShowPanel(errorPanelTextButton); };
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabError, showFailure);
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabFunctionError, showFailure);
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabFunctionContextError, showFailure);
}

void ErrorRootPanel::OnDisabled() { _hooks.RemoveAll(); }

const engine::Ref<engine::PanelGroup>& ErrorRootPanel::GroupOf(ErrorDialogKind kind) const {
    switch (kind) {
        case ErrorDialogKind::TextButton: return errorPanelTextButton;
        case ErrorDialogKind::HeaderTextButton: return errorPanelHeaderTextButton;
        case ErrorDialogKind::TextYesNo: return errorPanelTextYesNo;
        case ErrorDialogKind::HeaderTextYesNo: break;
    }
    // Reached by the HeaderTextYesNo case through its break; returning after the switch also gives
    // a value outside the enum a valid reference.
    return errorPanelHeaderTextYesNo;
}

void ErrorRootPanel::ShowPanel(const engine::Ref<engine::PanelGroup>& group) {
    Events::Error::ShowEventRootPanel.Call();
    HideAllPanels();
    // Started after the pop-outs, so on the chosen group it wins over its own pop-out.
    PanelActivator::ActivePopUpWithEffect(group, kPopSeconds, 0);
}

void ErrorRootPanel::HideAllPanels() {
    // Walks pointers to the members, so no reference object is copied just to start an effect.
    for (const auto* group : {&errorPanelTextButton, &errorPanelHeaderTextButton, &errorPanelTextYesNo,
                              &errorPanelHeaderTextYesNo})
        PanelActivator::DeActivePopUpWithEffect(*group, kPopSeconds, 0);
}

ENGINE_COPYABLE_DEFINE(ErrorRootPanel, JovPanel, errorPanelTextButton, errorPanelHeaderTextButton, errorPanelTextYesNo, errorPanelHeaderTextYesNo);

}  // namespace Jov
