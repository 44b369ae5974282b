#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/menu/BackHandlerList.h"
#include "ui/menu/CharacterCardPage.h"

namespace platform::camerarig {
class VirtualCamera;
}

namespace Jov {

class ObjectRotator;
struct CharacterPool;

// The menu's "avatar" page: the character cards, with the 3D menu character beside them under its own camera.
// The arrows step through the catalogue and swap the 3D character; a drag turns it. The page lives while its
// object is switched on; the main menu switches it on and off.
class CharacterPanel : public CharacterCardPage {
public:
    static constexpr int kAvatarCameraPriority = 999;

    // Arrow visibility for the current index: none to the left of the first card, none to the right of the last.
    void SetActiveArrowButtons();
    void LeftButtonClick();
    void RightButtonClick();
    void BackButtonClick();
    void MobileBackButtonClick();
    void SetRotatingCharacter(CharacterPool& characterPool);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> leftArrowButton;
    engine::Ref<engine::Button> rightArrowButton;
    engine::Ref<platform::camerarig::VirtualCamera> avatarCamera;
    engine::Ref<ObjectRotator> _objectRotator;

    int currentAvatarIndex() const { return _currentAvatarIndex; }
    const std::string& lastSelectedCharacterIndex() const { return _lastSelectedCharacterIndex; }

    ENGINE_COPYABLE_DECLARED;

protected:
    int ShownCardIndex() const override { return _currentAvatarIndex; }
    void BuyAction(const Entry& entry) override;
    void SelectAction(const std::string& itemId) override;

private:
    void SetAvatarCamera(bool active);
    void SetArrowsInteractable(bool interactable);
    // Shows the card at the current index and sends for its 3D character; false past either end.
    bool ShowCurrentAvatar();
    // The menu character's object under `parent` (the rotator's target, or back under the spawner).
    static void ParentMenuCharacter(engine::GameObject* parent);
    engine::GameObject* RotatorTarget() const;

    int _currentAvatarIndex = 0;
    std::string _lastSelectedCharacterIndex;
    EventHooks _hooks;
    BackKeyHooks _backKey;
    ControlHooks _controls;
};

}  // namespace Jov
