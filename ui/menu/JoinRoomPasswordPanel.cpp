/*
 * Stands between choosing a locked room and asking to join it. JoinRoomPassword keeps the chosen
 * room and opens the panel; confirm sends that room with the typed text through JoinRoomEvent, and
 * back asks for the join panel again. Both ways out hide this panel before raising their event.
 */
#include "ui/menu/JoinRoomPasswordPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/LobbyParts.h"

namespace TorvenNet_::UserInterface::SubInterface {

namespace Menu = Jov::Events::UIMenu;

void JoinRoomPasswordPanel::OnEnabled() {
    _hooks.Add(Menu::JoinRoomWithPasswordEvent, {this, &JoinRoomPasswordPanel::JoinRoomPassword});
    _controls.Click(BackButton, {this, &JoinRoomPasswordPanel::BackButtonClicked});
    _controls.Click(ConfirmButton, {this, &JoinRoomPasswordPanel::ConfirmButtonClicked});
}

void JoinRoomPasswordPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void JoinRoomPasswordPanel::Show(bool shown) {
    engine::Ref<engine::PanelGroup> group = gameObject().Get<engine::PanelGroup>();
    if (shown) FadeGroup(group, true);
    else Jov::PanelActivator::DeActivePanel(group);
}

void JoinRoomPasswordPanel::JoinRoomPassword(RuntimeRoom& room, bool show) {
    // Kept as a copy, because confirm comes later, when the caller's room may have changed or
    // gone.
    TMPMpRoomData = room;
    // Players name rooms, so markup in a name is escaped and shown as plain text.
    if (RoomNameText) RoomNameText->setText(engine::RichText::EscapeMarkup(room.RoomName));
    // Emptied so that a password typed for an earlier room is not sent for this one.
    if (PasswordField) PasswordField->setText("");
    Show(show);
}

void JoinRoomPasswordPanel::BackButtonClicked() {
    Show(false);
    Menu::ShowJoinRoutePanel.Call();
}

// The typed text goes to the server in the join request; the client compares nothing.
void JoinRoomPasswordPanel::ConfirmButtonClicked() {
    // The password goes into a local copy, so the kept room does not hold what was typed.
    RuntimeRoom room = TMPMpRoomData;
    room.Password = PasswordField ? PasswordField->text() : std::string();
    Show(false);
    Menu::JoinRoomEvent.Call(room);
}

ENGINE_COPYABLE_DEFINE(JoinRoomPasswordPanel, engine::Component, BackButton, RoomNameText, PasswordField, ConfirmButton);

}  // namespace TorvenNet_::UserInterface::SubInterface
