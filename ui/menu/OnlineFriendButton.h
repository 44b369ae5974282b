#pragma once

#include <string>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
}

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

// A friend to invite to an online room; inviting is not offered, so its button does nothing. No lobby screen
// makes one.
class OnlineFriendButton : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void Set(const std::string& friendPlayFabId);

    engine::Ref<engine::Button> inviteButton;
    std::string playFabId;

    ENGINE_COPYABLE_DECLARED;

private:
    void Invite() {}

    Jov::ControlHooks _controls;
};

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
