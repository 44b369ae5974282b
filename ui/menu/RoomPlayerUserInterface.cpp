/*
 * Fills one lobby row and turns its two buttons into lobby events. Both Set overloads store a
 * record first, then show the name, then pass the status through SetReady. The kick and master
 * events send that stored record, so they refer to whoever the row was last filled with.
 */
#include "ui/menu/RoomPlayerUserInterface.h"

#include <string>

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "multiplayer/NetworkLobbyExtensions.h"
#include "multiplayer/RuntimePlayer.h"
#include "net/data/types/ClientData.h"

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

using TorvenNet::Data::DataTypes::ClientData;

void RoomPlayerUserInterface::OnEnabled() {
    _controls.Click(KickButton, {this, &RoomPlayerUserInterface::Kick});
    _controls.Click(MasterButton, {this, &RoomPlayerUserInterface::MakeMaster});
}

void RoomPlayerUserInterface::OnDisabled() { _controls.RemoveAll(); }

// Nothing is sent for a row not yet filled.
void RoomPlayerUserInterface::Kick() {
    if (_clientData) Jov::Events::UIMenu::KickPlayer.Call(*_clientData);
}

void RoomPlayerUserInterface::MakeMaster() {
    if (_clientData) Jov::Events::UIMenu::MasterClientChange.Call(*_clientData);
}

void RoomPlayerUserInterface::ShowName(const std::string& name) {
    if (PlayerNameText) PlayerNameText->setText(engine::RichText::EscapeMarkup(name));
}

void RoomPlayerUserInterface::Set(const Management::Lobby::Runtime::RuntimePlayer& player) {
    _clientData = Management::Lobby::NetworkLobbyExtensions::ToClientData(player);
    ShowName(player.DisplayName);
    // The master counts as ready: with IsReady false and IsMaster true the row shows "READY", and
    // SetReady writes true into the stored record.
    SetReady(_clientData->IsReady || player.IsMaster);
}

void RoomPlayerUserInterface::Set(const ClientData& record, bool isMaster) {
    // A copy of its own keeps SetReady's later write out of the caller's record.
    _clientData = std::make_shared<ClientData>(record);
    ShowName(record.DisplayName.ToString());
    SetReady(isMaster || record.IsReady);
}

void RoomPlayerUserInterface::SetReady(bool ready) {
    // The record is updated before the text check, so a row without a status text still keeps its
    // ready state.
    if (_clientData) _clientData->IsReady = ready;
    if (!PlayerStatusText) return;
    PlayerStatusText->setText(ready ? kReadyText : kNotReadyText);
    PlayerStatusText->setColor(ready ? engine::Color::green() : engine::Color::grey());
}

// The -1 marks a row that has not been filled yet.
int RoomPlayerUserInterface::PlayerConnectionId() const { return _clientData ? _clientData->ConnectionId : -1; }

ENGINE_COPYABLE_DEFINE(RoomPlayerUserInterface, engine::Component, PlayerNameText, PlayerStatusText, KickButton,
                       MasterButton);

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
