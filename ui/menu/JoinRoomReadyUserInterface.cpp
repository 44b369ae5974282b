/*
 * Shows the room the local player has joined, with its rows rebuilt from scratch at each update.
 * Joining, a player update and the ready and cancel buttons all lead to OnRoomPlayerUpdated, which
 * queues the rebuild instead of doing it on the spot. The queued step asks for the current room
 * again, so it draws the room as it stands when it runs. Back and the left-room event remove the
 * rows directly.
 */
#include "ui/menu/JoinRoomReadyUserInterface.h"

#include <string>

#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/LobbyParts.h"
#include "ui/menu/RoomPlayerUserInterface.h"

namespace TorvenNet_::UserInterface::SubInterface {

namespace Menu = Jov::Events::UIMenu;
namespace Mp = Jov::Events::Multiplayer;

void JoinRoomReadyUserInterface::OnEnabled() {
    _hooks.Add(Mp::LocalPlayerJoinedRoom, {this, &JoinRoomReadyUserInterface::OnJoinedRoom});
    _hooks.Add(Mp::RoomPlayerUpdated, {this, &JoinRoomReadyUserInterface::OnRoomPlayerUpdated});
    _hooks.Add(Mp::LocalPlayerLeftRoom, {this, &JoinRoomReadyUserInterface::OnLeftRoom});
    _controls.Click(BackButton.get(), {this, &JoinRoomReadyUserInterface::BackButtonClicked});
    _controls.Click(ReadyButton, {this, &JoinRoomReadyUserInterface::ReadyButtonClicked});
    _controls.Click(CancelButton, {this, &JoinRoomReadyUserInterface::CancelButtonClicked});
}

void JoinRoomReadyUserInterface::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void JoinRoomReadyUserInterface::OnJoinedRoom() {
    RuntimeRoomData = CurrentRoom();
    // Without a current room the title keeps its text, but the refresh below still runs and clears
    // the rows.
    if (RuntimeRoomData && RoomDetailsText)
        RoomDetailsText->setText(engine::RichText::EscapeMarkup(RuntimeRoomData->RoomName) + " /// " +
                                 std::to_string(RuntimeRoomData->MaximumPlayerCount));
    OnRoomPlayerUpdated();
}

// The rows go at once, so the list is never shown with old and new rows together.
void JoinRoomReadyUserInterface::DestroyRows() {
    for (const auto& row : JoinedPlayerButtonList)
        if (row) engine::World::DestroyNow(&row->gameObject());
    // Emptying the list lets this run twice in a row, as when Back is followed by the left-room
    // event: the second call finds nothing to destroy.
    JoinedPlayerButtonList.clear();
}

void JoinRoomReadyUserInterface::OnRoomPlayerUpdated() {
    // The queue may run after this screen is destroyed, so the step holds a Ref it can test and
    // not a bare this.
    EnqueueRefresh([self = engine::Ref<JoinRoomReadyUserInterface>(this)] {
        if (!self) return;
        // Clearing comes before the checks, so a room that is gone leaves an empty list. It also
        // keeps queued refreshes from adding up: two of them for 3 players still end with 3 rows.
        self->DestroyRows();
        self->RuntimeRoomData = CurrentRoom();
        if (!self->RuntimeRoomData || !self->roomPlayerUserInterface) return;
        engine::GameObject* parent = self->JoinedPlayersParent ? &self->JoinedPlayersParent->gameObject() : nullptr;
        for (const auto& player : self->RuntimeRoomData->RuntimePlayers) {
            engine::GameObject* made = engine::BuiltIn::Instantiate(&self->roomPlayerUserInterface->gameObject(), parent);
            auto* row = made ? made->Get<RoomPlayerUserInterface>() : nullptr;
            if (!row) continue;
            // Listed before it is filled, so the next DestroyRows finds it.
            self->JoinedPlayerButtonList.emplace_back(row);
            // Switched on explicitly, since a copy of a hidden template starts hidden.
            made->SetActive(true);
            row->Set(player);
        }
    });
}

void JoinRoomReadyUserInterface::ShowReady(bool readyShown) {
    // The two buttons are opposites: true offers Ready, false offers Cancel.
    Jov::screen_parts::SetActive(ReadyButton, readyShown);
    Jov::screen_parts::SetActive(CancelButton, !readyShown);
}

void JoinRoomReadyUserInterface::ReadyButtonClicked() {
    ShowReady(false);
    Menu::SetLocalPlayerReadyEvent.Call();
    // Comes back through this screen's own hook and queues a rebuild of the rows.
    Mp::RoomPlayerUpdated.Call();
}

void JoinRoomReadyUserInterface::CancelButtonClicked() {
    ShowReady(true);
    Menu::SetLocalPlayerNotReadyEvent.Call();
    Mp::RoomPlayerUpdated.Call();
}

void JoinRoomReadyUserInterface::BackButtonClicked() {
    // Not-ready is announced before the cancel event that gives up the room.
    Menu::SetLocalPlayerNotReadyEvent.Call();
    Menu::CancelMultiplayerJoinPanel.Call();
    ShowReady(true);
    Menu::ShowJoinRoutePanel.Call();
    DestroyRows();
    FadeGroup(basePanel, true);
    Jov::PanelActivator::DeActivePanel(readyPanel);
}

void JoinRoomReadyUserInterface::OnLeftRoom() {
    DestroyRows();
    // Reuses the cancel path to offer Ready again for the next room.
    CancelButtonClicked();
}

ENGINE_COPYABLE_DEFINE(JoinRoomReadyUserInterface, Jov::JovPanel, BackButton, RoomDetailsText, roomPlayerUserInterface,
                       JoinedPlayersParent, ReadyButton, CancelButton, basePanel, readyPanel);

}  // namespace TorvenNet_::UserInterface::SubInterface
