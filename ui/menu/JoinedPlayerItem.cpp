/*
 * Fills one player row: keeps the id and writes the name and one of the two status texts, each
 * where its text field is set.
 */
#include "ui/menu/JoinedPlayerItem.h"

#include "engine/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "multiplayer/RuntimePlayer.h"

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

void JoinedPlayerItem::Set(const Management::Lobby::Runtime::RuntimePlayer& player) {
    playFabId = player.PlayFabId;
    // Escaped, so markup typed into a name shows as plain characters.
    if (playerNameText) playerNameText->setText(engine::RichText::EscapeMarkup(player.DisplayName));
    if (playerStatusText) playerStatusText->setText(player.IsReady ? readyText : notReadyText);
}

ENGINE_COPYABLE_DEFINE(JoinedPlayerItem, engine::Component, playerNameText, playerStatusText, readyText, notReadyText);

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
