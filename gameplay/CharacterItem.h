#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "gameplay/CharacterController.h"

namespace engine {
class AudioSource;
class CapsuleCollider;
}  // namespace engine

namespace Jov {

// The root of a character template: it links the weapon kit, the walking controller, the seated driver, the
// footsteps and the on-foot camera. Enabled, the character walks: the on-foot camera and screen come and the
// player's bought weapons go to the kit, once per character; disabled, the driving camera comes back. Outside
// the game scene (the showroom figure) it does nothing.
class CharacterItem : public engine::Component {
public:
    using Controller = DEV_::Scripts::JSONObject::CharacterController::CharacterController;

    // The character's walking controller, none until the character has one.
    engine::Ref<Controller> character;
    // The seated driver shown in the cab while driving.
    engine::Ref<engine::GameObject> sittingCharacter;
    engine::Ref<engine::AudioSource> charWalkingSrc;
    engine::Ref<engine::AudioSource> charRunningSrc;
    engine::Ref<engine::CapsuleCollider> characterCollider;
    engine::Ref<engine::GameObject> highCharacter;
    engine::Ref<engine::GameObject> lowCharacter;
    bool myCharacter = false;
    // The on-foot camera object: it is moved to the main camera when the player leaves the truck; its first
    // child carries the aiming camera.
    engine::Ref<engine::GameObject> characterCamera;
    engine::Ref<engine::Transform> aimPivot;
    bool isInventoryWeaponsSetted = false;

    void ExitTruck();
    void EnteredTruck();
    void SetCharacterUI(bool value);
    // Hands each owned weapon to the kit on this object; one the kit refuses is logged and the others still go.
    void SetInventoryWeapons();
    // The kit's item id of a catalogue weapon.
    static int KitItemId(std::string_view catalogueId);

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
