/*
 * Publishes live truck values and two ready flags to the debug console as named options. OnStartup
 * makes the one shared container and registers it; its constructor has by then filled the option
 * list with getter and setter closures bound to that object. The truck options keep no copy of
 * their own: each read or write looks up the spawner's current truck again, so they follow a truck
 * change and fall back to an empty or default answer when there is none. The ready flags are plain
 * members of the container.
 */
#include "core/debug/SROptions.h"

#include <array>
#include <mutex>

#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/vehicle/VehicleWheel.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace console = platform::debugconsole;

namespace {

// Returned by the two stance getters when there is no front left part to read.
constexpr float kNoTruck = -1;

// Folds three cases into one null: no spawner, no current record, and a record whose ItemId is
// empty. Callers therefore need a single test.
const TruckPool* CurrentTruck() {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    const TruckPool* truck = spawner ? spawner->currentTruckPool.get() : nullptr;
    return truck && !truck->ItemId.empty() ? truck : nullptr;
}

// Also null when the truck has no controller or the controller's object has no body.
engine::Rigidbody* CurrentBody() {
    const TruckPool* truck = CurrentTruck();
    return truck && truck->RCC ? truck->RCC->Get<engine::Rigidbody>() : nullptr;
}

// The four main wheels, front left first; empty slots where the truck has none.
std::array<platform::vehicle::VehicleWheel*, 4> MainWheels() {
    const TruckPool* truck = CurrentTruck();
    // The empty braces give four null pointers, so callers can index or loop over the result and
    // test each wheel alone.
    if (!truck || !truck->RCC) return {};
    const VehicleController& car = *truck->RCC;
    return {car.FrontLeftWheelCollider.get(), car.FrontRightWheelCollider.get(), car.RearLeftWheelCollider.get(),
            car.RearRightWheelCollider.get()};
}

engine::WheelCollider* ColliderOf(platform::vehicle::VehicleWheel* wheel) {
    return wheel ? wheel->wheelCollider.get() : nullptr;
}

// The closures hold self by reference and must not outlive it; here they are stored in the very
// container they point to. std::get throws when the console passes a value of another kind than
// the option's.
console::Option OnOff(std::string name, bool (SROptions::*get)() const, void (SROptions::*set)(bool), SROptions& self,
                      std::vector<console::Annotation> annotations) {
    return {std::move(name), console::OptionKind::OnOff, [&self, get] { return console::OptionValue{(self.*get)()}; },
            [&self, set](const console::OptionValue& value) { (self.*set)(std::get<bool>(value)); },
            std::move(annotations)};
}

console::Option Number(std::string name, float (SROptions::*get)() const, void (SROptions::*set)(float),
                       SROptions& self, std::vector<console::Annotation> annotations) {
    return {std::move(name), console::OptionKind::Number, [&self, get] { return console::OptionValue{(self.*get)()}; },
            [&self, set](const console::OptionValue& value) { (self.*set)(std::get<float>(value)); },
            std::move(annotations)};
}

}  // namespace

void SROptions::OnStartup() {
    static std::once_flag once;
    // call_once makes concurrent first calls wait for the one that runs. If that one throws, the
    // flag stays unset and the next call tries again. Current and the console share ownership of
    // the container.
    std::call_once(once, [] {
        Current = std::make_shared<SROptions>();
        console::DebugConsole::AddOptionContainer(Current);
    });
}

SROptions::SROptions() {
    // The one option without a setter. With no truck it yields an empty OptionValue rather than an
    // empty text.
    AddOption({"TruckName", console::OptionKind::Text,
               [this] {
                   const std::optional<std::string> name = TruckName();
                   return name ? console::OptionValue{*name} : console::OptionValue{};
               },
               {}, {DisplayNameAttribute("Truck Name")}});
    AddOption(OnOff("IsKinematic", &SROptions::IsKinematic, &SROptions::SetIsKinematic, *this,
                    {DisplayNameAttribute("Truck Rigidbody")}));
    AddOption(Number("TuningStance", &SROptions::TuningStance, &SROptions::SetTuningStance, *this,
                     {DisplayNameAttribute("Truck Tuning Stance Height")}));
    AddOption(Number("TuningStanceCamber", &SROptions::TuningStanceCamber, &SROptions::SetTuningStanceCamber, *this,
                     {DisplayNameAttribute("Truck Tuning Stance Camber")}));
    AddOption(OnOff("LocalPlayerReady", &SROptions::LocalPlayerReady, &SROptions::SetLocalPlayerReady, *this,
                    {console::CategoryAnnotation{"TorvenNet"}, DisplayNameAttribute("Local Player Ready"),
                     console::DescriptionAnnotation{"Local player ready status."}}));
    AddOption(OnOff("RemotePlayerReady", &SROptions::RemotePlayerReady, &SROptions::SetRemotePlayerReady, *this,
                    {console::CategoryAnnotation{"TorvenNet"}, DisplayNameAttribute("Remote Player Ready"),
                     console::DescriptionAnnotation{"Remote player ready status."}}));
}

void SROptions::AddPropertyChangedHandler(console::PropertyChangedEventHandler handler) {
    InterfacePropertyChangedEventHandler.Add(std::move(handler));
}

void SROptions::RemovePropertyChangedHandler(const console::PropertyChangedEventHandler& handler) {
    InterfacePropertyChangedEventHandler.Remove(handler);
}

void SROptions::OnPropertyChanged(const std::string& propertyName) {
    PropertyChanged.Call(*this, propertyName);
    // The argument object is built just when someone listens.
    if (!InterfacePropertyChangedEventHandler.Empty())
        InterfacePropertyChangedEventHandler.Call(*this, console::PropertyChangedEventArgs{propertyName});
}

std::optional<std::string> SROptions::TruckName() const {
    const TruckPool* truck = CurrentTruck();
    if (!truck) return std::nullopt;
    return truck->ItemId;
}

bool SROptions::IsKinematic() const {
    const engine::Rigidbody* body = CurrentBody();
    return body && body->kinematic;
}

void SROptions::SetIsKinematic(bool /*value*/) {
    engine::Rigidbody* body = CurrentBody();
    if (!body) return;
    // Comes before the flip, so the toggle below starts from the state the release leaves behind.
    if (GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
    body->kinematic = !body->kinematic;
    body->useGravity = true;
    // Dereferenced without a test because CurrentBody, checked above, already went through a
    // current truck with a controller.
    engine::Transform& truck = CurrentTruck()->RCC->transform();
    truck.setPosition(truck.position() + engine::Vector3::up());
    // An impulse changes speed by its size over the mass: 150000 on a body of mass 10000 adds 15
    // units per second upwards.
    body->AddForce(engine::Vector3::up() * kKickImpulse, engine::ForceMode::Impulse);
}

float SROptions::TuningStance() const {
    // The front left wheel stands for all four, since the setter writes the same distance to each.
    const engine::WheelCollider* collider = ColliderOf(MainWheels()[0]);
    return collider ? collider->suspensionDistance : kNoTruck;
}

void SROptions::SetTuningStance(float value) {
    for (platform::vehicle::VehicleWheel* wheel : MainWheels())
        if (engine::WheelCollider* collider = ColliderOf(wheel)) collider->suspensionDistance = value;
}

// Camber sits on the wheel itself, not on its collider, so a wheel without a collider can still be
// read and set.
float SROptions::TuningStanceCamber() const {
    const platform::vehicle::VehicleWheel* wheel = MainWheels()[0];
    return wheel ? wheel->camber : kNoTruck;
}

void SROptions::SetTuningStanceCamber(float value) {
    // Missing wheels are skipped and the others still get the value.
    for (platform::vehicle::VehicleWheel* wheel : MainWheels())
        if (wheel) wheel->camber = value;
}

}  // namespace Jov
