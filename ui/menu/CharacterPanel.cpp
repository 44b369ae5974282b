/*
 * Runs the character page on which the player browses with arrows while a 3D avatar turns beside
 * the cards. An arrow moves _currentAvatarIndex, shows that card through the shared page code and
 * asks the spawner for the avatar; the spawn event then puts it under the rotator and frees the
 * arrows. Browsing is kept apart from choosing, so leaving the page brings back the last chosen
 * character. The menu character is lent to the rotator while the panel is enabled and handed back
 * to the spawn manager afterwards.
 */
#include "ui/menu/CharacterPanel.h"

#include <algorithm>

#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "gameplay/CharacterItem.h"
#include "platform/camerarig/VirtualCamera.h"
#include "presentation/CameraManager.h"
#include "presentation/ObjectRotator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/menu/CharacterButton.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/CharacterPool.h"
#include "world/SpawnManager.h"
#include "world/SpawnMenuHelper.h"

namespace Jov {

using screen_parts::SetActive;

ENGINE_COPYABLE_DEFINE(CharacterPanel, CharacterCardPage, backButton, leftArrowButton, rightArrowButton,
                       avatarCamera, _objectRotator);

namespace {

void ShowMenuAvatar(const std::string& itemId) {
    SpawnManager* spawner = SpawnManager::Instance.get();
    if (spawner && spawner->spawnMenuHelper) spawner->spawnMenuHelper->ShowMenuAvatarCharacter(itemId);
}

}  // namespace

void CharacterPanel::OnEnabled() {
    if (CameraManager::Instance) CameraManager::Instance->SetActiveBlendMode(true);
    // The cards need their ItemIds before the menu's character can be looked up among them, hence
    // a first build ahead of the search.
    ShowCharacterPanel();
    const SpawnManager* spawner = SpawnManager::Instance.get();
    if (spawner && spawner->currentCharacterPool) {
        const std::string& menuCharacter = spawner->currentCharacterPool->ItemId;
        for (std::size_t i = 0; i < characterItemList.size(); ++i)
            if (characterItemList[i] && characterItemList[i]->ItemId == menuCharacter)
                _currentAvatarIndex = static_cast<int>(i);
        // Holds an item id, not a position. It starts as the character standing in the menu, so
        // going back without choosing restores that one.
        _lastSelectedCharacterIndex = menuCharacter;
    }
    ShowCharacterPanel();
    SetAvatarCamera(true);

    AddCardEvents();
    _hooks.Add(Events::Spawn::ShowroomCharacterSpawned, {this, &CharacterPanel::SetRotatingCharacter});
    _controls.Click(leftArrowButton, {this, &CharacterPanel::LeftButtonClick});
    _controls.Click(rightArrowButton, {this, &CharacterPanel::RightButtonClick});
    _controls.Click(backButton, {this, &CharacterPanel::BackButtonClick});
    SetArrowsInteractable(true);

    // The current character was spawned before the hook above existed, so it is moved by hand;
    // later ones arrive through SetRotatingCharacter.
    ParentMenuCharacter(RotatorTarget());
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &CharacterPanel::MobileBackButtonClick});
}

void CharacterPanel::OnDisabled() {
    SetAvatarCamera(false);
    RemoveCardEvents();
    _hooks.RemoveAll();
    _backKey.RemoveAll();
    _controls.RemoveAll();
    // Takes the character out from under the rotator, so that it no longer depends on this page's
    // objects.
    ParentMenuCharacter(SpawnManager::Instance ? &SpawnManager::Instance->gameObject() : nullptr);
}

void CharacterPanel::OnDestroyed() {
    if (CameraManager::Instance) CameraManager::Instance->SetActiveBlendMode(false);
}

void CharacterPanel::SetAvatarCamera(bool active) {
    if (!avatarCamera) return;
    avatarCamera->priority = active ? kAvatarCameraPriority : 0;
    avatarCamera->setEnabled(active);
}

engine::GameObject* CharacterPanel::RotatorTarget() const {
    return _objectRotator ? _objectRotator->targetObject.get() : nullptr;
}

// With no parent, no pool or no spawned character nothing moves, so callers may pass a null
// target.
void CharacterPanel::ParentMenuCharacter(engine::GameObject* parent) {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    if (!parent || !spawner || !spawner->currentCharacterPool || !spawner->currentCharacterPool->CP) return;
    spawner->currentCharacterPool->CP->gameObject().SetParent(parent);
}

void CharacterPanel::SetArrowsInteractable(bool interactable) {
    if (leftArrowButton) leftArrowButton->setInteractable(interactable);
    if (rightArrowButton) rightArrowButton->setInteractable(interactable);
}

void CharacterPanel::SetActiveArrowButtons() {
    const int last = static_cast<int>(characterItemList.size()) - 1;
    SetActive(leftArrowButton, _currentAvatarIndex > 0);
    SetActive(rightArrowButton, _currentAvatarIndex <= 0 || _currentAvatarIndex < last);
}

// True means an avatar was asked for, and the arrow handlers then leave the arrows locked until
// SetRotatingCharacter. False tells them to unlock the arrows themselves.
bool CharacterPanel::ShowCurrentAvatar() {
    if (_currentAvatarIndex < 0 || _currentAvatarIndex >= static_cast<int>(characterItemList.size())) return false;
    const CharacterButton* card = characterItemList[_currentAvatarIndex].get();
    if (!card) return false;
    SetCharacterVisual(card->ItemId);
    ShowMenuAvatar(card->ItemId);
    return true;
}

// Both arrows wait for the new 3D character; at either end nothing is sent for, so they come back at once.
void CharacterPanel::LeftButtonClick() {
    SetArrowsInteractable(false);
    SetActiveArrowButtons();
    --_currentAvatarIndex;
    if (_currentAvatarIndex >= 0 && ShowCurrentAvatar()) return;
    // A press at the first card took the index from 0 to -1; this brings it back to 0.
    _currentAvatarIndex = std::max(_currentAvatarIndex, 0);
    SetArrowsInteractable(true);
}

void CharacterPanel::RightButtonClick() {
    SetArrowsInteractable(false);
    ++_currentAvatarIndex;
    SetActiveArrowButtons();
    const int last = static_cast<int>(characterItemList.size()) - 1;
    if (_currentAvatarIndex <= last && ShowCurrentAvatar()) return;
    // With four cards, last is 3: a press there makes the index 4 and this returns it to 3. For an
    // empty list last is -1, and the index becomes 0.
    _currentAvatarIndex = std::max(last, 0);
    SetArrowsInteractable(true);
}

void CharacterPanel::SetRotatingCharacter(CharacterPool& characterPool) {
    if (characterPool.CP)
        if (engine::GameObject* target = RotatorTarget()) characterPool.CP->gameObject().SetParent(target);
    // Ends the lock set by the arrow press, even if the pool came without a character to move.
    SetArrowsInteractable(true);
}

void CharacterPanel::BuyAction(const Entry& entry) {
    // A repeated press inside the guard time stops here, before a second pop-up is asked for.
    if (!GuardBuy()) return;
    Entry sold = entry;
    Events::UIMenu::ShowBuyProductPopUpCharacter.Call(sold);
    _lastSelectedCharacterIndex = entry.PurchaseItemId.value_or("");
}

void CharacterPanel::SelectAction(const std::string& itemId) {
    // The item id is for the menu avatar; the profile change uses the instance id that
    // SetCharacterVisual stored.
    _lastSelectedCharacterIndex = itemId;
    SelectButtonAction();
}

void CharacterPanel::BackButtonClick() {
    // The avatar on show may be one that was merely browsed, so the chosen one is asked for before
    // the page closes.
    if (!_lastSelectedCharacterIndex.empty()) ShowMenuAvatar(_lastSelectedCharacterIndex);
    if (MainMenuPanel::Instance) MainMenuPanel::Instance->CloseAvatarPanel();
}

void CharacterPanel::MobileBackButtonClick() {
    // The back key runs the handlers of every open screen, so this one answers only while the
    // avatar page is the last panel. Firing the button gives the key the same path as a click.
    if (UIManagerMenu::Instance && UIManagerMenu::Instance->lastPanel == "avatar" && backButton) backButton->Fire();
}

}  // namespace Jov
