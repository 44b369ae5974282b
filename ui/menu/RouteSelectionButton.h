#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "multiplayer/RuntimeRoom.h"

namespace engine {
class Button;
class Image;
class RichText;
class Text;
}  // namespace engine

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

// One room of the lobby's list: its name, "count/maximum" and the lock of a room with a password. Its select
// button tells the lobby which room was picked (the list takes every highlight off), then highlights itself.
class RouteSelectionButton : public engine::Component {
public:
    using RuntimeRoom = Management::Lobby::Runtime::RuntimeRoom;

    void OnStarted() override;

    void Set(const RuntimeRoom& room);
    void SetSelectedHover(bool state);
    const RuntimeRoom& Room() const { return _tmpMpRoomData; }

    // The room name comes from another player: it shows as written, markup and all.
    engine::Ref<engine::RichText> roomNameText;
    // Not filled: a room has no route.
    engine::Ref<engine::Text> routeText;
    engine::Ref<engine::Text> playersCountText;
    engine::Ref<engine::Image> lockImage, background;
    engine::Ref<engine::Button> selectButton;
    bool passwordRequired = false;
    engine::Color selectedColor{1, 0.8f, 0.3f, 1};

    ENGINE_COPYABLE_DECLARED;

private:
    RuntimeRoom _tmpMpRoomData;
    engine::Color _initialColor = engine::Color::white();
};

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
