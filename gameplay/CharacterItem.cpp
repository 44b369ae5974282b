/*
 * Switches between the on-foot and the driving view as the character's object is enabled and
 * disabled. Enabling brings up the on-foot camera and the character canvas and then fills the
 * weapon kit from the backend's inventory; disabling reverses the camera and canvas and leaves the
 * weapons where they are. Without the gameplay UI singleton each of these steps returns early.
 */
#include "gameplay/CharacterItem.h"

#include <exception>
#include <string>

#include "backend/PlayFabManager.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/rendering/Camera.h"
#include "platform/character/ItemManager.h"
#include "platform/character/ItemReference.h"
#include "presentation/CameraManager.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CharacterItem, engine::Component, character, sittingCharacter, charWalkingSrc, charRunningSrc,
                       characterCollider, highCharacter, lowCharacter, myCharacter, characterCamera, aimPivot);

namespace {

engine::Camera* MainCamera() { return CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr; }

}  // namespace

// The two kinds of match differ: "Rifle" counts anywhere in the id, while the other names must
// match whole and in the same case. "SniperRifle" therefore gives 11, but "Shotgun2" falls through
// to 0.
int CharacterItem::KitItemId(std::string_view catalogueId) {
    if (catalogueId == "RPG") return 16;
    if (catalogueId.find("Rifle") != std::string_view::npos) return 11;
    if (catalogueId == "Shotgun") return 12;
    if (catalogueId == "Pistol") return 10;
    return 0;
}

void CharacterItem::OnEnabled() {
    ExitTruck();
    SetCharacterUI(true);
    SetInventoryWeapons();
}

void CharacterItem::OnDisabled() {
    EnteredTruck();
    SetCharacterUI(false);
}

void CharacterItem::ExitTruck() {
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (!ui) return;
    // The police follow target moves under the walker here; boarding hangs it on the truck again.
    if (ui->followTargetPolice) ui->followTargetPolice->transform().SetParent(&transform());
    if (!characterCamera) return;
    // Only the position is taken over, before the camera is shown, so the view starts where the
    // driving camera stood. The rotation is left as it was.
    if (const engine::Camera* main = MainCamera()) characterCamera->transform().setPosition(main->transform().position());
    characterCamera->SetActive(true);
}

void CharacterItem::EnteredTruck() {
    if (!UIManagerGamePlay::Instance) return;
    if (characterCamera) characterCamera->SetActive(false);
    if (engine::Camera* main = MainCamera()) main->gameObject().SetActive(true);
}

void CharacterItem::SetCharacterUI(bool value) {
    if (UIManagerGamePlay::Instance) UIManagerGamePlay::Instance->SetActiveCharacterCanvas(value);
}

void CharacterItem::SetInventoryWeapons() {
    // An enable without the gameplay UI leaves the flag unset, so the handover is still open for a
    // later enable.
    if (!UIManagerGamePlay::Instance || isInventoryWeaponsSetted) return;
    auto* kit = gameObject().Get<platform::character::ItemManager>();
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (kit && backend) {
        for (const auto& weapon : backend->pfInventory.weaponList) {
            if (!weapon) continue;
            platform::character::ItemReference item;
            item.itemId = KitItemId(weapon->ItemId.value_or(""));
            item.amount = 1;
            item.autoEquip = true;
            item.addToEquipArea = true;
            item.equipAreaIndex = 0;
            // One weapon the kit refuses must not cost the player the others.
            try {
                kit->AddItemReference(item);
            } catch (const std::exception& error) {
                engine::Log::Error("SetInventoryWeapons: " + weapon->ItemId.value_or("") + " not handed to the kit: " +
                                   error.what());
            }
        }
    }
    isInventoryWeaponsSetted = true;
}

}  // namespace Jov
