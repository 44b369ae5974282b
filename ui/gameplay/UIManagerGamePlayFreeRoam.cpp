// The free-roam extras of the gameplay UI manager: buying a property at its gate, zones without gravity,
// putting the truck back on its wheels or back on the road, the stability switch, the game-speed slider,
// instant repair, and the in-game phone with its code words.
#include "ui/gameplay/UIManagerGamePlay.h"

#include <cstdio>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/gameplay/GameplayManager.h"
#include "core/helpers/NumberFloatManager.h"
#include "core/managers/GameManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "gameplay/PropertyGate.h"
#include "liveops/MediationManager.h"
#include "models/economy/JovCurrency.h"
#include "truck/CarCollision.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/framework/ScreenParts.h"
#include "ui/gameplay/PlayerTruck.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using namespace screen_parts;

// Joined with propertyId to form the sprite's path, so the ending slash is needed.
constexpr const char* kPropertyImagesFolder = "PropertyImages/";
constexpr float kResetLift = 3;
// Counted in game time from RestartCar, which starts the panel's fade just before; the truck stays
// where it is until then.
constexpr float kRestartPlaceAfterSeconds = 0.5f;
constexpr float kRestartKinematicSeconds = 0.1f;
// Ten steps of 0.02 s hold the truck on its pose for about 0.2 s after it is handed back to
// physics.
constexpr int kRestartSettleSteps = 10;
constexpr float kRestartSettleEverySeconds = 0.02f;
constexpr float kPhoneSlideSeconds = 1;
constexpr float kPhoneShownHeight = 0;
constexpr float kPhoneHiddenHeight = 760;
// Half a second longer than the slide, which leaves the phone time to travel out before
// ClosePhoneCo switches it off.
constexpr float kPhoneHideAfterSeconds = 1.5f;
constexpr engine::Vector3 kLowGravity{0, -2.5f, 0};
constexpr float kQuaffForce = 4000000;

// Pitch and roll 0, the heading kept.
engine::Quaternion Upright(const engine::Transform& truck) { return engine::Quaternion::Euler(0, truck.eulerAngles().y, 0); }

// Slides to a new local height and keeps x and z. A slide still under way is killed first;
// otherwise quick presses of open and close would leave two tweens pulling the same transform to
// different heights.
void SetLocalHeight(engine::Transform& transform, float height) {
    const engine::Vector3 at = transform.localPosition();
    engine::Tween::Kill(&transform);
    engine::Tween::MoveLocal(&transform, engine::Vector3{at.x, height, at.z}, kPhoneSlideSeconds);
}

// ---- code words ----

enum class CodeEffect { Gravity, Spawn, Push };

// One row of the table below. The effect decides which fields count: Gravity reads only the
// gravity, Spawn reads the path, variants, distances and tilt, and Push reads none of them.
struct CodeWord {
    const char* word;
    CodeEffect effect;
    // A template path; with `variants` > 0 a random index 0..variants-1 is appended.
    const char* path;
    int variants;
    // Distance along the truck's own forward direction; the next field is measured along the
    // world's y axis instead.
    float ahead;
    float up;
    // Degrees about the x axis.
    float tilt;
    engine::Vector3 gravity;
};

// Fills the gravity column of rows that do not change gravity. RunCodeWord never applies it,
// because it reads that column for Gravity rows only.
constexpr engine::Vector3 kNoGravity{};

// In the order they are compared; every match is carried out.
constexpr CodeWord kCodeWords[] = {
    {"BRINKJADE", CodeEffect::Gravity, "", 0, 0, 0, 0, kLowGravity},
    {"WIDGETQUOY", CodeEffect::Gravity, "", 0, 0, 0, 0, UIManagerGamePlay::kEarthGravity},
    {"ZEST", CodeEffect::Spawn, "Misc/Explosions/", 5, 50, 0, 0, kNoGravity},
    {"QUAFF", CodeEffect::Push, "", 0, 0, 0, 0, kNoGravity},
    {"TUNDRAQUILLFY", CodeEffect::Spawn, "Misc/Donuts/", 8, 50, 20, -57, kNoGravity},
    {"SPROCKETHYMNZ", CodeEffect::Spawn, "Misc/GiantPlane", 0, 50, 20, 0, kNoGravity},
    {"QUIVERLAKEFOGTWX", CodeEffect::Spawn, "Misc/AbandonedShip", 0, 50, 20, 0, kNoGravity},
    {"PLUMTWIGHOVEL", CodeEffect::Spawn, "Misc/GiantCruise", 0, 50, 20, 0, kNoGravity},
    {"GOBLINTEA", CodeEffect::Spawn, "Misc/Vehicles/PoliceCar", 0, 25, 5, 0, kNoGravity},
    {"DUSKWEAVERBOX", CodeEffect::Spawn, "Misc/Vehicles/GiantTruck", 0, 25, 5, 0, kNoGravity},
    {"HAZELPICKAXE", CodeEffect::Spawn, "Misc/Vehicles/BullDozer", 0, 25, 5, 0, kNoGravity},
    {"QUARTZGLIDER", CodeEffect::Spawn, "Misc/Vehicles/ArmyTruck", 0, 25, 5, 0, kNoGravity},
    {"MUDLARKSWIVELPRAM", CodeEffect::Spawn, "Misc/Vehicles/Panzer", 0, 25, 5, 0, kNoGravity},
    {"MAGNETFIZZ", CodeEffect::Spawn, "Misc/Vehicles/Tractor", 0, 25, 5, 0, kNoGravity},
    {"VELVETCRANKUP", CodeEffect::Spawn, "Misc/GiantApple", 0, 25, 5, 0, kNoGravity},
    {"WICK7JAB", CodeEffect::Spawn, "Misc/Ramps/Ramp1", 0, 25, 5, 0, kNoGravity},
    {"LOFT4HUM", CodeEffect::Spawn, "Misc/Ramps/Ramp2", 0, 25, 5, 0, kNoGravity},
    {"MESA5RYE", CodeEffect::Spawn, "Misc/Ramps/Ramp3", 0, 25, 5, 0, kNoGravity},
    {"KELP6DUO", CodeEffect::Spawn, "Misc/Ramps/Ramp4", 0, 25, 5, 0, kNoGravity},
    {"KRYPTOBAY", CodeEffect::Spawn, "Misc/Ufo", 0, 50, 20, 0, kNoGravity},
    {"OXBOWMERIDIANS", CodeEffect::Spawn, "Misc/Burgers/", 5, 50, 20, -10, kNoGravity},
};

// Puts the row's template into the world in front of the truck. A path that loads nothing is
// logged and otherwise ignored, so a wrong row costs only its own effect.
void SpawnAhead(const CodeWord& code, const engine::Transform& truck) {
    std::string path = code.path;
    // With 5 variants "Misc/Explosions/" becomes "Misc/Explosions/0" up to "Misc/Explosions/4", so
    // templates must be numbered from 0 without gaps. With 0 variants the path is used as it
    // stands.
    if (code.variants > 0) path += std::to_string(engine::Random::Int(0, code.variants));
    const engine::Ref<engine::Template> source = engine::BuiltIn::Load(path);
    if (!source) {
        engine::Log::Warning("Phone: no template " + path);
        return;
    }
    // For a level truck at the origin facing +z, ahead 50 and up 20 give (0, 20, 50). On a slope
    // the forward vector has a height of its own, which is added to `up`.
    const engine::Vector3 at =
        truck.position() + truck.forward() * code.ahead + engine::Vector3{0, code.up, 0};
    // The rotation holds only the row's tilt. The truck's heading is not carried over, so a
    // spawned object faces the same world direction whichever way the truck points.
    engine::BuiltIn::Instantiate(source, at, engine::Quaternion::Euler(code.tilt, 0, 0));
}

// Gravity is handled before the truck is looked up, so those words work without a truck. The other
// effects need one and do nothing when there is none.
void RunCodeWord(const CodeWord& code) {
    if (code.effect == CodeEffect::Gravity) {
        engine::Physics::setGravity(code.gravity);
        return;
    }
    const VehicleController* car = PlayerTruck();
    if (!car) return;
    if (code.effect == CodeEffect::Spawn) {
        SpawnAhead(code, car->transform());
        return;
    }
    // A force asked for now acts in the next physics step only.
    if (auto* body = car->gameObject().Get<engine::Rigidbody>()) body->AddForce(car->transform().forward() * kQuaffForce);
}

// One decimal, with the display culture's decimal separator.
std::string OneDecimal(float value) {
    // 0.5 becomes "0.5", or "0,5" where the separator is a comma. The separator may be longer than
    // one character, which is why the text moves into a string before the replacement.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    std::string out = text;
    if (const auto point = out.find('.'); point != std::string::npos)
        out.replace(point, 1, engine::App::NumberDecimalSeparator());
    return out;
}

}  // namespace

// All three kinds of backend error share one handler. It isn't told which request failed, so
// OnBackendError has to judge from the state of the panel.
void UIManagerGamePlay::AddFreeRoamEvents() {
    namespace PF = Events::PlayFab;
    _familyHooks.AddLinked(this, PF::OnPlayFabError, [this] { OnBackendError(); });
    _familyHooks.AddLinked(this, PF::OnPlayFabFunctionError, [this] { OnBackendError(); });
    _familyHooks.AddLinked(this, PF::OnPlayFabFunctionContextError, [this] { OnBackendError(); });
}

// Low gravity must not reach the next scene's physics.
void UIManagerGamePlay::SettleFreeRoam() { engine::Physics::setGravity(kEarthGravity); }

// ---- the property gate ----

void UIManagerGamePlay::PropertyTriggerEnter() {
    // propertyPrice and propertyId must describe the gate before this runs, because the text, the
    // picture and the affordability test are all taken from them.
    SetActive(propertyBuyPanel, true);
    if (propertyText) propertyText->setText(NumberFloatManager::NumberWithComma(propertyPrice));
    // Starts disabled and is enabled only at the end, so an offer opened earlier can't leave it
    // pressable for a property that costs too much.
    if (propertyBuyButton) propertyBuyButton->setInteractable(false);
    if (propertyImage) {
        // A property without a picture keeps whatever sprite the image showed before.
        if (const auto sprite = engine::BuiltIn::Load<engine::Sprite>(kPropertyImagesFolder + propertyId))
            propertyImage->setSprite(sprite.get());
    }
    // Without a backend or a loaded balance the property counts as not affordable. Having exactly
    // the price is enough: at 5000, a balance of 5000 enables the button and 4999 does not.
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const bool affordable = backend && backend->pfInventory.virtualCurrency &&
                            backend->pfInventory.virtualCurrency->CashCount >= propertyPrice;
    if (propertyBuyButton && affordable) propertyBuyButton->setInteractable(true);
}

void UIManagerGamePlay::PropertyTriggerExit() { SetActive(propertyBuyPanel, false); }

// Sends the purchase and returns at once; the result comes back through PropertyBoughtSuccess or,
// on an error event, OnBackendError.
void UIManagerGamePlay::PropertyBuyButton() {
    // Disabled before the request goes out, so a second press can't order the same property twice
    // while the first is pending.
    if (propertyBuyButton) propertyBuyButton->setInteractable(false);
    PlayFabManager* backend = PlayFabManager::Instance.get();
    // A negative price has to stop here: the cast to an unsigned amount below would turn -1 into
    // 4294967295.
    if (!backend || propertyId.empty() || propertyPrice < 0) return;
    M::JovCurrency price;
    price.CurrencyCode = M::CurrencyCode::CM;
    price.Amount = static_cast<std::uint32_t>(propertyPrice);
    // The reply can arrive after the scene has changed. The callback therefore holds a Ref and
    // tests it, rather than capturing a bare `this`.
    const engine::Ref<UIManagerGamePlay> self(this);
    backend->pfEconomy.PurchaseItem(propertyId, price, [self] {
        if (self) self->PropertyBoughtSuccess();
    });
}

// Closes the offer first, then lets the current gate activate its property. If no gate is current
// any more, the panel still closes.
void UIManagerGamePlay::PropertyBoughtSuccess() {
    PropertyTriggerExit();
    if (GameplayManager::Instance && GameplayManager::Instance->currentPropertyGate)
        GameplayManager::Instance->currentPropertyGate->ActiveProperty();
}

// A refused purchase leaves the offer open, so the player can try again.
void UIManagerGamePlay::OnBackendError() {
    // These events can come from other backend requests too, so nothing is touched unless an offer
    // is open.
    if (propertyBuyPanel && propertyBuyPanel->activeSelf() && propertyBuyButton) propertyBuyButton->setInteractable(true);
}

// ---- gravity zones ----

void UIManagerGamePlay::EnterNoGravityZone() { engine::Physics::setGravity(engine::Vector3::zero()); }
// Sets normal gravity whatever was in force before the zone, so low gravity from a code word also
// ends on leaving one.
void UIManagerGamePlay::ExitNoGravityZone() { engine::Physics::setGravity(kEarthGravity); }

// ---- putting the truck back ----

void UIManagerGamePlay::SaveCarPosition() {
    // Keeps the last two grounded poses. In the air, or without a truck, nothing is stored, so a
    // restart can't lead to a point in mid-flight.
    const CarCollision* hub = CarCollision::Instance.get();
    const VehicleController* car = PlayerTruck();
    if (!hub || !hub->grounded || !car) return;
    // The newer pose moves to the older slot before it is overwritten. After saves A, B and C the
    // slots hold B and C; after the first save the older slot's flag is still false, which
    // RestartPosition relies on.
    lastSavedPositionForResetCar2 = lastSavedPositionForResetCar;
    lastSavedRotationForResetCar2 = lastSavedRotationForResetCar;
    lastSavedForResetCar2 = lastSavedForResetCar;
    lastSavedPositionForResetCar = car->transform().position();
    lastSavedRotationForResetCar = car->transform().rotation();
    lastSavedForResetCar = true;
}

// Rights the truck where it stands, unlike RestartCar, which moves it to a stored pose. The lift
// keeps the wheels from being turned into the ground, and the spin is cleared so it doesn't roll
// over again; its linear velocity is left alone.
void UIManagerGamePlay::ResetCarButton() {
    VehicleController* car = PlayerTruck();
    if (!car) return;
    engine::Transform& truck = car->transform();
    truck.setRotation(Upright(truck));
    truck.setPosition(truck.position() + engine::Vector3{0, kResetLift, 0});
    if (auto* body = car->gameObject().Get<engine::Rigidbody>()) body->setAngularVelocity(engine::Vector3::zero());
    resetingCar = true;
}

void UIManagerGamePlay::RestartCar() {
    resetingCar = true;
    if (GamePlayPanel::Instance) GamePlayPanel::Instance->RestartFade();
    const SpawnManager* spawner = SpawnManager::Instance.get();
    // An empty controller is allowed: the routine still runs and clears the score popup, then
    // stops before it moves anything.
    const engine::Ref<VehicleController> controller =
        spawner && spawner->currentTruckPool ? spawner->currentTruckPool->RCC : engine::Ref<VehicleController>();
    const engine::Ref<engine::Rigidbody> body = controller ? controller->gameObject().Get<engine::Rigidbody>() : nullptr;
    StartRoutine(RestartCarRoutine(controller, body));
}

// The older pose lies further back on the road; a pose never saved is no place to go, nor is the world origin.
engine::Vector3 UIManagerGamePlay::RestartPosition(const engine::Transform& truck) const {
    if (lastSavedForResetCar2) return lastSavedPositionForResetCar2;
    if (lastSavedForResetCar) return lastSavedPositionForResetCar;
    if (carSpawnPoint) return carSpawnPoint->position();
    return truck.position() + engine::Vector3{0, kResetLift, 0};
}

// Tests the same conditions in the same order as RestartPosition, so both parts come from one
// pose. Change the two together, or the truck may stand on one spot with the heading of another.
engine::Quaternion UIManagerGamePlay::RestartRotation(const engine::Transform& truck) const {
    if (lastSavedForResetCar2) return lastSavedRotationForResetCar2;
    if (lastSavedForResetCar) return lastSavedRotationForResetCar;
    if (carSpawnPoint) return carSpawnPoint->rotation();
    return Upright(truck);
}

// Moves the truck, freezes it briefly, then holds it in place while physics settles; about 0.8 s
// of game time in all. Both Refs are tested again after each wait, since the truck may be gone by
// then.
engine::Routine UIManagerGamePlay::RestartCarRoutine(engine::Ref<VehicleController> controller,
                                                     engine::Ref<engine::Rigidbody> body) {
    co_await engine::Wait::GameSeconds(kRestartPlaceAfterSeconds);
    if (scorePopupParent) scorePopupParent->SetActive(false);
    scoreToShow = 0;
    if (!controller) co_return;
    // Chosen once, before the truck moves. A grounded save made while it settles therefore can't
    // shift the target between repetitions.
    const engine::Vector3 position = RestartPosition(controller->transform());
    const engine::Quaternion rotation = RestartRotation(controller->transform());
    // Captures by reference, which holds because the lambda is called only inside this routine,
    // whose frame keeps these locals alive across the waits.
    const auto place = [&] {
        if (!controller) return;
        controller->transform().setPosition(position);
        controller->transform().setRotation(rotation);
        if (!body) return;
        body->setVelocity(engine::Vector3::zero());
        body->setAngularVelocity(engine::Vector3::zero());
    };
    place();
    // While kinematic, the body isn't moved by forces or collisions, so the suspension can't throw
    // the truck off its new pose.
    if (body) body->kinematic = true;
    co_await engine::Wait::GameSeconds(kRestartKinematicSeconds);
    if (body) body->kinematic = false;
    // Once physics is back, contacts can push the truck again; each round restores the pose and
    // clears the velocities gained since the last one.
    for (int step = 0; step < kRestartSettleSteps; ++step) {
        co_await engine::Wait::GameSeconds(kRestartSettleEverySeconds);
        place();
    }
}

// ---- stability, game speed, repair ----

void UIManagerGamePlay::ESPButton() {
    VehicleController* car = PlayerTruck();
    // Toggled even without a truck; then only the labels change. They are set from the flag, so
    // the two are never shown together.
    espOn = !espOn;
    if (car) car->ESP = espOn;
    SetActive(espOnText, espOn);
    SetActive(espOffText, !espOn);
}

// Each press returns the game to normal speed, whether it opens or closes the slider, so closing
// the slider can't leave the game slowed or sped up.
void UIManagerGamePlay::TimeScaleButton() {
    engine::Time::setTimeScale(1);
    if (timeScaleSlider) timeScaleSlider->setValue(1);
    if (timeScaleText) timeScaleText->setText("1x");
    if (timeScaleSliderParent) timeScaleSliderParent->SetActive(!timeScaleSliderParent->activeSelf());
}

void UIManagerGamePlay::TimeScaleSliderOnValueChanged() {
    if (!timeScaleSlider) return;
    const float value = timeScaleSlider->value();
    // Waits in game seconds stretch or shrink with this value, including those of the restart and
    // phone routines here.
    engine::Time::setTimeScale(value);
    if (timeScaleText) timeScaleText->setText(OneDecimal(value) + "x");
}

void UIManagerGamePlay::Repair() {
    if (VehicleController* car = PlayerTruck()) car->CarRepair();
}

// ---- the phone ----

void UIManagerGamePlay::PhoneButton() {
    if (phoneParent) {
        phoneParent->SetActive(true);
        SetLocalHeight(phoneParent->transform(), kPhoneShownHeight);
    }
    if (phoneButton) phoneButton->gameObject().SetActive(false);
    if (phoneCloseButton) phoneCloseButton->gameObject().SetActive(true);
    // Cancels a hide still waiting from the last close. Without this, reopening within 1.5 s would
    // have the phone switched off in the player's hands.
    StopRoutine(closePhoneCo);
}

void UIManagerGamePlay::PhoneCloseButton() {
    if (phoneParent) SetLocalHeight(phoneParent->transform(), kPhoneHiddenHeight);
    if (phoneButton) phoneButton->gameObject().SetActive(true);
    if (phoneCloseButton) phoneCloseButton->gameObject().SetActive(false);
    StopRoutine(closePhoneCo);
    // The old wait is stopped just above, so at most one is pending and the full delay counts from
    // the latest close.
    closePhoneCo = StartRoutine(ClosePhoneCo());
}

engine::Routine UIManagerGamePlay::ClosePhoneCo() {
    co_await engine::Wait::GameSeconds(kPhoneHideAfterSeconds);
    // Switched off only after the wait, since an inactive object would vanish at once instead of
    // sliding out.
    SetActive(phoneParent, false);
}

void UIManagerGamePlay::SendButton() {
    if (MediationManager::Instance) MediationManager::Instance->ShowInterstitial();
    // Missing input counts as empty text, which matches no row.
    const std::string typed = phoneTextField ? phoneTextField->text() : std::string();
    // The text must equal the word exactly: "zest" or "ZEST " does nothing.
    for (const CodeWord& code : kCodeWords)
        if (typed == code.word) RunCodeWord(code);
    // Cleared whether or not a word matched, so each attempt starts from an empty field.
    if (phoneTextField) phoneTextField->setText("");
}

}  // namespace Jov
