/*
 * Shows one room and reports a click on it. Set stores the room and rebinds the select button,
 * whose listener raises the pick event and then highlights the row through SetSelectedHover.
 */
#include "ui/menu/RouteSelectionButton.h"

#include <string>

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

void RouteSelectionButton::OnStarted() {
    // This is the colour that SetSelectedHover(false) puts back, so it has to be read before the
    // first highlight.
    if (background) _initialColor = background->color();
}

void RouteSelectionButton::Set(const RuntimeRoom& room) {
    _tmpMpRoomData = room;
    if (roomNameText) roomNameText->setText(engine::RichText::EscapeMarkup(room.RoomName));
    // A room without a player list counts as empty: with a maximum of 8 it shows "0/8".
    const std::size_t count = room.PlayerList ? room.PlayerList->ClientDatas.size() : 0;
    if (playersCountText)
        playersCountText->setText(std::to_string(count) + "/" + std::to_string(room.MaximumPlayerCount));
    passwordRequired = !room.Password.empty();
    if (lockImage) lockImage->gameObject().SetActive(passwordRequired);
    if (!selectButton) return;
    // Set can run again on the same row; without this, each refill would add a listener and one
    // click would raise several events.
    selectButton->onClick.RemoveAllListeners();
    selectButton->onClick.AddListener([this] {
        Jov::Events::UIMenu::JoinPanelOnRoomSelected.Call(_tmpMpRoomData);
        SetSelectedHover(true);
    });
}

void RouteSelectionButton::SetSelectedHover(bool state) {
    if (background) background->setColor(state ? selectedColor : _initialColor);
}

ENGINE_COPYABLE_DEFINE(RouteSelectionButton, engine::Component, roomNameText, routeText, playersCountText, lockImage,
                       background, selectButton, passwordRequired, selectedColor);

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
