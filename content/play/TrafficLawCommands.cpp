/*
 * Lets a script raise traffic law events by name. Each command first refuses outside a developer
 * build, then resolves its text to a scene object or a port, and then calls the matching game
 * event. The returned text is empty once the event was raised and otherwise gives the reason it
 * was not.
 */
#include "content/play/TrafficLawCommands.h"

#include "core/events/groups/GamePlay.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gameplay/PoliceCarViolation.h"
#include "gameplay/TrafficLight.h"
#include "models/json/ModelEnum.h"
#include "models/world/CityType.h"

namespace content::play {

namespace {

const char* const kPlayerBuild = "the traffic law's reports are only there in a developer build (truckgame --developer)";

// Gives null both when no object has the name and when the object found lacks a T, so callers
// answer both cases with one message.
template <class T>
T* Named(const std::string& name) {
    engine::GameObject* object = engine::World::FindNamed(name);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

std::string TrafficLawCommands::RedLight(const std::string& light) {
    if (!engine::App::IsDeveloperBuild()) return kPlayerBuild;
    auto* found = Named<Jov::TrafficLight>(light);
    if (!found) return "no traffic light " + light + " is in the loaded scenes";
    Jov::Events::GamePlay::RedLightViolationTr.Call(found->redTransform.get());
    return {};
}

std::string TrafficLawCommands::SpeedTrap(const std::string& car) {
    if (!engine::App::IsDeveloperBuild()) return kPlayerBuild;
    auto* found = Named<Jov::PoliceCarViolation>(car);
    if (!found) return "no speed-trap car " + car + " is in the loaded scenes";
    // The event gets the car's own transform, whereas the red light report passes the light's
    // separate red trigger.
    Jov::Events::GamePlay::CheckPoliceCarViolation.Call(&found->transform());
    return {};
}

std::string TrafficLawCommands::FerryBoard(const std::string& city) {
    if (!engine::App::IsDeveloperBuild()) return kPlayerBuild;
    namespace M = MAVO3::Server::Domain::Models;
    const auto port = M::ModelEnum::Parse<M::CityType>(city);
    // None parses as a valid name but stands for no port, so it is refused like an unknown one.
    if (!port || *port == M::CityType::None) return "no port is called " + city;
    Jov::Events::GamePlay::RoroShipEnterInside.Call(*port);
    return {};
}

}  // namespace content::play
