/*
 * Runs the player's character on foot: it passes stick input to the mover, switches between
 * walking and being in the truck, and answers the triggers the character walks into. OnEnabled
 * hooks the handlers to the event bus and OnDisabled removes them; a remote player's character
 * hooks none and ignores triggers. CurrentStatus is the shared state: the enterCar trigger and
 * CameraOff set it to EnteredTruck, ExitTruck sets it back to Walk, and streaming areas count only
 * during Walk. Trigger entries are mostly turned into events or into calls on the UI and the
 * managers.
 */
#include "gameplay/CharacterController.h"

#include <string>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/CharacterManager.h"
#include "gameplay/PropertyGate.h"
#include "multiplayer/NetworkManager.h"
#include "net/client/component/NetworkIdentity.h"
#include "platform/character/ShooterController.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/QualityManager.h"
#include "truck/GarageController.h"
#include "truck/SpotLights.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/DetailAreaProperties.h"
#include "world/JovSceneManager.h"
#include "world/MapOpenKeeper.h"
#include "world/SpawnedObjectType.h"
#include "world/TruckPool.h"

namespace DEV_::Scripts::JSONObject::CharacterController {

namespace {

using MAVO3::Server::Domain::Models::QualityType;
namespace Events = Jov::Events;

constexpr const char* kEnterCarTag = "enterCar";
constexpr const char* kFloorTag = "FloorTrigger";
// Area triggers that open an area scene in place of a map: the character walks out of them, it opens nothing.
constexpr const char* kClosingAreaTypes[] = {"DisableCity", "DisableOffroad", "DisableAirport", "DisablePort"};
constexpr float kMapOverlayHideSeconds = 0.1f;

bool Online() {
    using TorvenNet_::Management::General::NetworkManager;
    // Exists is asked first, so without a network manager the game counts as offline and Instance
    // is not reached.
    return NetworkManager::Exists() && NetworkManager::Instance()->IsConnected;
}

bool IsNight() { return Jov::EnvironmentManagerGame::Instance && Jov::EnvironmentManagerGame::Instance->isNight; }

bool IsDetailArea(const engine::GameObject& object) {
    return object.CompareTag(Jov::DetailAreaProperties::kTag) || object.CompareTag(Jov::DetailAreaProperties::kExtraSmallTag);
}

void ShowFirstChild(engine::GameObject& object, bool shown) {
    // Only the child is switched. The trigger object itself stays active, so that walking out of
    // it can still be noticed.
    if (object.ChildCount() > 0) object.Child(0)->SetActive(shown);
}

void HideMapOverlay() {
    // The UI is looked up anew here because the call may come from a delayed tween, by which time
    // the screen can be gone.
    if (Jov::UIManagerGamePlay::Instance && Jov::UIManagerGamePlay::Instance->mapLoadingParent)
        Jov::UIManagerGamePlay::Instance->mapLoadingParent->SetActive(false);
}

void SwitchFarLight(engine::GameObject& object, QualityType quality, bool far) {
    // By day or at low quality neither object is touched. Otherwise groundMesh and lightFar swap:
    // entering shows the far light and hides the ground mesh, leaving does the reverse.
    if (!IsNight() || quality == QualityType::Low) return;
    const auto* spot = object.Get<Jov::SpotLights>();
    if (!spot) return;
    if (spot->groundMesh) spot->groundMesh->SetActive(!far);
    if (spot->lightFar) spot->lightFar->SetActive(far);
}

}  // namespace

bool CharacterController::IsRemotePlayer() const {
    if (!Online()) return false;
    const auto* identity = gameObject().Get<TorvenNet::Client::Component::NetworkIdentity>();
    // Online, a character without a NetworkIdentity counts as local, as does every character
    // offline.
    return identity && !identity->IsLocalPlayer;
}

engine::Rigidbody* CharacterController::Body() const { return gameObject().Get<engine::Rigidbody>(); }

void CharacterController::OnCreated() {
    _animator = gameObject().FindBelow<engine::Animator>(true);
    CurrentStatus = Status::Walk;
    // Kinematic, the body is not moved by gravity or forces until GameTruckSpawned or ExitTruck
    // releases it.
    if (auto* body = Body()) body->kinematic = true;
}

void CharacterController::OnStarted() {
    if (auto* body = Body()) body->kinematic = true;
}

void CharacterController::OnEnabled() {
    // The sticks and truck events belong to the local player; hooked here too, they would also
    // drive the other player's character.
    if (IsRemotePlayer()) return;
    _hooks.Add(Events::GamePlay::EnteredTruck, {this, &CharacterController::EnteredTruck});
    _hooks.Add(Events::GamePlay::ExitedTruck, {this, &CharacterController::ExitTruck});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &CharacterController::GameTruckSpawned});
    // The on-foot screen's two sticks.
    _hooks.Add(Events::UIGamePlay::charMoving, {this, &CharacterController::Move});
    _hooks.Add(Events::UIGamePlay::charRotate, {this, &CharacterController::Rotate});
    // Read only on enabling, so the light triggers keep using this value until the character is
    // enabled again.
    _quality = Jov::QualityManager::Instance ? Jov::QualityManager::Instance->GetQuality() : QualityType::Normal;
}

void CharacterController::OnDisabled() { _hooks.RemoveAll(); }

void CharacterController::Move(engine::Vector2 input) {
    _move = input;
    if (auto* mover = gameObject().Get<platform::character::ShooterController>()) mover->Move(input);
    const Jov::CharacterManager* manager = Jov::CharacterManager::Instance.get();
    const Jov::CharacterItem* item = manager ? manager->currentCharacter.get() : nullptr;
    if (!item) return;
    // Only the forward axis decides about footsteps: input (1, 0) is a pure sidestep and stops
    // both sounds, while (0, -0.5) walks backwards with sound.
    if (input.y == 0) {
        if (item->charWalkingSrc) item->charWalkingSrc->Stop();
        if (item->charRunningSrc) item->charRunningSrc->Stop();
    } else if (item->charWalkingSrc && !item->charWalkingSrc->playing()) {
        // Reached only while the source is silent, so repeated stick input does not restart the
        // sound.
        item->charWalkingSrc->Play();
    }
}

void CharacterController::Rotate(engine::Vector2 input) { _rotate = input; }

void CharacterController::EnteredTruck() { StartRoutine(CameraOff()); }

engine::Routine CharacterController::CameraOff() {
    co_await engine::Wait::GameSeconds(kCameraOffSeconds);
    if (CharacterCamera) CharacterCamera->gameObject().SetActive(false);
    // After a FloorTrigger entry the status changes only here, once the delay is over; the
    // enterCar trigger has already set it before raising the event.
    CurrentStatus = Status::EnteredTruck;
}

void CharacterController::ExitTruck() {
    // A character already on foot keeps its rotation and body state when the event arrives.
    if (CurrentStatus == Status::Walk) return;
    auto* capsule = gameObject().Get<engine::CapsuleCollider>();
    if (capsule) capsule->setEnabled(false);
    if (CharacterCamera) CharacterCamera->gameObject().SetActive(true);
    if (capsule) capsule->setEnabled(true);
    // The character is stood upright with zero world rotation, whichever way it was turned before.
    transform().setRotation(engine::Quaternion::Euler(0, 0, 0));
    CurrentStatus = Status::Walk;
    if (auto* body = Body()) body->kinematic = false;
}

void CharacterController::GameTruckSpawned(Jov::TruckPool& /*truck*/) {
    if (auto* body = Body()) body->kinematic = false;
}

// Every row is tested: one trigger may answer several.
void CharacterController::OnTriggerEnter(engine::Collider& other) {
    if (IsRemotePlayer()) return;
    engine::GameObject& object = other.gameObject();
    const std::string& tag = object.tag();
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();

    // A walker stepping out of the cab stands in the door until it is put beside the truck.
    const bool leaving = Jov::CharacterManager::Instance && Jov::CharacterManager::Instance->InSequence();
    if (tag == kEnterCarTag && CurrentStatus != Status::EnteredTruck && !leaving) {
        const engine::GameObject* parent = object.parent();
        // The truck is taken to be two levels above the door trigger; with fewer levels carToEnter
        // becomes null. It is set before the event, so the handlers of EnteredTruck find it in
        // place.
        if (Jov::GameManager::Instance)
            Jov::GameManager::Instance->carToEnter = parent ? parent->parent() : nullptr;
        // Set before the call, so that a further door trigger does not raise EnteredTruck a second
        // time.
        CurrentStatus = Status::EnteredTruck;
        Events::GamePlay::EnteredTruck.Call();
    }
    if (tag == Jov::MapOpenKeeper::kTag)
        if (auto* keeper = object.Get<Jov::MapOpenKeeper>()) {
            bool closing = false;
            for (const char* type : kClosingAreaTypes) closing = closing || keeper->functionType == type;
            if (!closing) {
                keeper->OpenMap();
                // HideMapOverlay is a free function, so the delayed call holds no pointer to this
                // character, which may be destroyed in the meantime.
                engine::Tween::DelayedCall(kMapOverlayHideSeconds, &HideMapOverlay, true);
            }
        }
    // True comes back only for a gate already bought, and then the rows below are skipped. An
    // unbought gate, or an object that is no gate, goes on through them.
    if (EnterProperty(object)) return;
    if (tag == "pizzaArea") Events::GamePlay::EnteredMarket.Call();
    EnterStreamingArea(object);
    EnterGarage(object);
    if (tag == kFloorTag) Events::GamePlay::EnteredTruck.Call();
    if (IsDetailArea(object)) ShowFirstChild(object, true);
    EnterLight(other);
    if (tag == "cash") {
        if (ui) ui->CashPlus(kCashPickup);
        engine::World::Destroy(&object);
    }
    if (tag == "GunShop" && ui) ui->SetActiveGunShopPanel(true);
}

bool CharacterController::EnterProperty(engine::GameObject& object) {
    if (object.tag() != Jov::PropertyGate::kTag) return false;
    Jov::PropertyGate* gate = object.Get<Jov::PropertyGate>();
    if (!gate) return false;
    if (gate->IsBought) return true;
    if (Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get()) {
        // Price and id go in first, so that PropertyTriggerEnter runs with this gate's values and
        // not those of the gate visited before.
        ui->propertyPrice = gate->propertyPrice;
        ui->propertyId = gate->propertyId;
        ui->PropertyTriggerEnter();
    }
    if (Jov::GameplayManager::Instance) Jov::GameplayManager::Instance->currentPropertyGate = gate;
    return false;
}

// Streaming areas are reported as entered only, by a walker on foot.
void CharacterController::EnterStreamingArea(engine::GameObject& object) {
    if (!gameObject().activeInHierarchy() || CurrentStatus != Status::Walk) return;
    const auto* area = object.Get<Jov::SpawnedObjectType>();
    if (!area) return;
    // A big area is reported by its object's name, the two smaller kinds by their transform.
    switch (area->spawnedType) {
        case Jov::SpawnedType::bigArea: Events::GamePlay::EnteredBigTriggerArea.Call(true, object.name(), 0); break;
        case Jov::SpawnedType::smallArea: Events::GamePlay::EnteredSmallTriggerArea.Call(true, &object.transform(), 0); break;
        case Jov::SpawnedType::xSmallArea: Events::GamePlay::EnteredXSmallTriggerArea.Call(true, &object.transform(), 0); break;
    }
}

void CharacterController::EnterGarage(engine::GameObject& object) {
    if (object.layer() != Jov::GarageController::kTriggerLayer) return;
    const bool twoLight = object.CompareTag(Jov::GarageController::kTwoLightTag);
    Jov::GarageController* garage = object.FindAbove<Jov::GarageController>();
    // The two kinds of garage trigger exclude each other: a plain one is reported only while the
    // menu UI exists, a two-light one only in the game scene. The garage passed along is null when
    // no GarageController stands above the trigger.
    if (!twoLight && Jov::UIManagerMenu::Instance) Events::GamePlay::GarageEntered.Call(true, garage);
    const bool gameScene = Jov::JovSceneManager::Instance &&
                           Jov::JovSceneManager::Instance->currentSceneType == Jov::JovSceneType::GameScene;
    if (twoLight && gameScene) Events::GamePlay::GarageEnteredTwoLight.Call(true, garage);
}

void CharacterController::EnterLight(engine::Collider& trigger) {
    engine::GameObject& object = trigger.gameObject();
    // Ordinary spot lights are left to the GameManager, which gets the quality and the time of
    // day; only the far lights are switched in this class.
    if (object.tag() == Jov::SpotLights::kTag && Jov::GameManager::Instance)
        Jov::GameManager::Instance->LightEntered(trigger, _quality, IsNight());
    if (object.tag() == "lightFar") SwitchFarLight(object, _quality, true);
}

void CharacterController::OnTriggerExit(engine::Collider& other) {
    if (IsRemotePlayer()) return;
    engine::GameObject& object = other.gameObject();
    const std::string& tag = object.tag();
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    // IsBought is not asked here, so leaving a bought gate also calls PropertyTriggerExit.
    if (tag == Jov::PropertyGate::kTag && ui) ui->PropertyTriggerExit();
    // Leaving hides the overlay at once, without waiting for the delayed call made on entry, and
    // does so for the closing area types too.
    if (tag == Jov::MapOpenKeeper::kTag) HideMapOverlay();
    if (tag == "toiletArea") Events::GamePlay::ExitedToilet.Call();
    if (IsDetailArea(object)) ShowFirstChild(object, false);
    if (tag == "lightFar") SwitchFarLight(object, _quality, false);
    if (tag == "GunShop" && ui) ui->SetActiveGunShopPanel(false);
}

void CharacterController::OnContactEnter(const engine::Contact& contact) {
    // The log line is the only effect; a contact that carries no object is logged as nothing.
    engine::Log::Info("Character touched " + (contact.gameObject ? contact.gameObject->name() : std::string("nothing")));
}

}  // namespace DEV_::Scripts::JSONObject::CharacterController
