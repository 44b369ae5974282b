/*
 * Reports pedestrian deaths and the moment traffic has filled up. Deaths come in through an event
 * that stores just the position; the pickup there is looked up by distance at the next TakeLines.
 * The traffic count is polled in the same call until it reaches the target density, and that
 * manager is then remembered.
 */
#include "content/play/TrafficReadout.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficVehicle.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content::play {

namespace {
constexpr float kPickupNear = 0.01f;

std::string PickupAt(engine::Vector3 at) {
    for (engine::GameObject* cash : engine::World::FindAllTagged("cash"))
        if (engine::Vector3::Distance(cash->transform().position(), at) <= kPickupNear) return cash->name();
    return "none";
}
}  // namespace

void TrafficReadout::OnEnabled() {
    _hooks.Add(Jov::UIManagerGamePlay::OnCitizenDead, {this, &TrafficReadout::OnCitizenDead});
}

void TrafficReadout::OnDisabled() { _hooks.RemoveAll(); }

std::vector<std::string> TrafficReadout::TakeLines() {
    std::vector<std::string> lines;
    for (engine::Vector3 at : _deaths) lines.push_back("Pedestrian down: " + PickupAt(at));
    _deaths.clear();
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    platform::traffic::TrafficManager* traffic = ui ? ui->trafficManager.get() : nullptr;
    // A manager already told is skipped, while a new one is reported afresh. A density of zero is
    // left out because zero cars would already satisfy the test below.
    if (!traffic || traffic == _told.get() || !traffic->IsInitialized() || traffic->Density() <= 0) return lines;
    int driving = 0;
    for (const auto& vehicle : traffic->vehicles)
        if (vehicle && vehicle->onRoad()) ++driving;
    // With a density of 20 and a pool of 30, 19 cars on the road print nothing and 20 print
    // "Traffic: 20 of 30 vehicles".
    if (driving < traffic->Density()) return lines;
    _told = traffic;
    lines.push_back("Traffic: " + std::to_string(driving) + " of " + std::to_string(traffic->vehicles.size()) +
                    " vehicles");
    return lines;
}

}  // namespace content::play
