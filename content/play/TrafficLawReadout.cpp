/*
 * Reports violations, level crossing lights and the ferry trip as text lines. Most events push
 * their line straight into the queue, but a ferry exit just stores its port, and the truck's state
 * is checked at the next TakeLines. The ferry screen is polled there too, with the last
 * visibility, fill and quarter kept to tell progress from repetition. The exit is read before the
 * screen, so its line comes first.
 */
#include "content/play/TrafficLawReadout.h"

#include <string>
#include <utility>

#include "core/events/groups/GamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/RoroPanel.h"
#include "gameplay/RoroShip.h"
#include "truck/VehicleController.h"
#include "world/TruckPool.h"
#include "models/json/ModelEnum.h"

namespace content::play {

namespace {

// An active panel faded to zero opacity counts as hidden.
bool Shown(const engine::Ref<engine::PanelGroup>& group) {
    return group && group->gameObject().activeInHierarchy() && group->opacity() > 0;
}

}  // namespace

void TrafficLawReadout::OnEnabled() {
    namespace E = Jov::Events::GamePlay;
    _hooks.AddLinked(this, E::RedLightViolation, [this] { _lines.push_back("Violation: red light"); });
    _hooks.AddLinked(this, E::HighSpeedViolation, [this] { _lines.push_back("Violation: speeding"); });
    _hooks.AddLinked(this, E::trafficLightColor, [this](Jov::TrafficLight::TrafficLightColor color) {
        _lines.push_back(std::string("Crossing: ") + Jov::TrafficLight::ColorName(color));
    });
    _hooks.AddLinked(this, E::RoroShipEnter, [this](MAVO3::Server::Domain::Models::CityType port) {
        _lines.push_back("Ferry arrived: " + std::string(MAVO3::Server::Domain::Models::ModelEnum::Name(port)));
    });
    _hooks.AddLinked(this, E::RoroShipExit,
                     [this](engine::Vector3, engine::Quaternion, MAVO3::Server::Domain::Models::CityType port) {
                         _exitPort = port;
                     });
}

void TrafficLawReadout::OnDisabled() { _hooks.RemoveAll(); }

void TrafficLawReadout::ReadFerryScreen() {
    const auto* ferry = engine::World::FindFirst<Jov::RoroPanel>();
    // Both the whole ferry screen and its port picker have to be visible.
    const bool ports = ferry && ferry->canvasGroup && Shown(ferry->canvasGroup) && Shown(ferry->selectPortPanel);
    if (ports && !_portsShown) {
        // The first city text names the port; if the list is empty or that entry is null, the line
        // ends after "in".
        const std::string in = ferry->currentCityTexts.empty() || !ferry->currentCityTexts.front()
                                   ? std::string()
                                   : ferry->currentCityTexts.front()->text();
        _lines.push_back("Ferry: ports shown, in " + in);
    }
    _portsShown = ports;
    const float fill = ferry && ferry->progressBar ? ferry->progressBar->fill() : 0;
    // The bar empties in the frame it fills up, so a drop from near its end is its completion.
    if (_quarter > 0 && fill <= 0 && _fill > 0) {
        // A quarter below 4 means no look caught the bar at its end, so "full" is added here to
        // keep it ahead of "empty again".
        if (_quarter < 4) _lines.push_back("Ferry loading: full");
        _lines.push_back("Ferry loading: empty again");
        _quarter = 0;
    }
    // A loop rather than a single test, because the bar can pass several marks between looks. From
    // quarter 0, a fill of 0.6 passes 0.25 and 0.5 and prints 25% and 50%, then stops short of
    // 0.75.
    while (_quarter < 3 && fill >= 0.25f * static_cast<float>(_quarter + 1)) {
        ++_quarter;
        _lines.push_back("Ferry loading: " + std::to_string(25 * _quarter) + "%");
    }
    if (_quarter == 3 && fill >= 1) {
        _lines.push_back("Ferry loading: full");
        // The value 4 records that "full" was told, so a bar resting at 1 does not print it again.
        _quarter = 4;
    }
    _fill = fill;
}

void TrafficLawReadout::ReadFerryExit() {
    namespace M = MAVO3::Server::Domain::Models;
    // Taking the port also resets it to None, so one exit gives one line.
    const M::CityType port = std::exchange(_exitPort, M::CityType::None);
    if (port == M::CityType::None) return;
    const Jov::RoroShip* ship = nullptr;
    for (const Jov::RoroShip* each : engine::World::FindAll<Jov::RoroShip>())
        if (each->CityName == port) ship = each;
    const Jov::GameplayManager* gameplay = Jov::GameplayManager::Instance.get();
    const Jov::VehicleController* truck =
        gameplay && gameplay->currentTruck ? gameplay->currentTruck->RCC.get() : nullptr;
    // Free means that the body is no longer kinematic and the truck is less than one unit from the
    // ship's final position. If the ship, truck or body is missing, the line says "still held".
    const bool free = ship && truck && truck->rigid && !truck->rigid->kinematic &&
                      engine::Vector3::Distance(truck->transform().position(), ship->finalVector3) < 1;
    _lines.push_back("Ferry exit: " + std::string(M::ModelEnum::Name(port)) +
                     (free ? ", the truck free on the quay" : ", the truck still held"));
}

std::vector<std::string> TrafficLawReadout::TakeLines() {
    ReadFerryExit();
    ReadFerryScreen();
    return std::exchange(_lines, {});
}

}  // namespace content::play
