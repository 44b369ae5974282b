#pragma once

#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Jov {

// The privacy notice a new player agrees to before the age question and the login screen.
class PrivacyPolicyPanel : public JovPanel {
public:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Text> privacyPolicyText;
    engine::Ref<engine::Button> agreeButton;
    // The tick shown once the player agreed.
    engine::Ref<engine::GameObject> agreeImageActive;

private:
    void AddListeners();
    void Agree();
    bool _listening = false;
};

}  // namespace Jov
