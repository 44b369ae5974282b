/*
 * Builds one line of text from the state of the player's truck's lights and wipers, and hands it
 * out only when it differs from the line handed out last. The truck is looked up through the spawn
 * manager at each call, so no pointer to it is kept between calls. The remembered text is the only
 * state.
 */
#include "content/play/LightsReadout.h"

#include <cstddef>
#include <utility>

#include "engine/GameObject.h"
#include "truck/InteriorSystem.h"
#include "truck/LightsController.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace content::play {

namespace {


// The states' names as the runner prints them, by the states' values.
template <class State, std::size_t N>
const char* Name(State state, const char* const (&names)[N]) {
    // The state's value is the index, so each table must keep the order of its enum. A value past
    // the table's end, or a negative one, which the cast turns into a huge index, gives "?".
    const auto index = static_cast<std::size_t>(state);
    return index < N ? names[index] : "?";
}
constexpr const char* kFrontNames[] = {"off", "dipped", "main beam"};
constexpr const char* kRearNames[] = {"off", "tail", "brake"};
constexpr const char* kSignalNames[] = {"off", "hazard", "left", "right"};

}  // namespace

bool LightsReadout::ParseSignalButton(std::string_view word, SignalButton& button) {
    if (word == "left") button = SignalButton::Left;
    else if (word == "right") button = SignalButton::Right;
    else if (word == "hazard") button = SignalButton::Hazard;
    else return false;
    return true;
}

Jov::LightsController* LightsReadout::PlayerLights() {
    if (!Jov::SpawnManager::Instance) return nullptr;
    const auto& truck = Jov::SpawnManager::Instance->currentTruckPool;
    return truck && truck->RCC ? truck->RCC->gameObject().Get<Jov::LightsController>() : nullptr;
}

Jov::InteriorSystem* LightsReadout::PlayerCab() {
    Jov::LightsController* lights = PlayerLights();
    return lights ? lights->Get<Jov::InteriorSystem>() : nullptr;
}

std::vector<std::string> LightsReadout::TakeLines() {
    const Jov::LightsController* lights = PlayerLights();
    if (!lights) return {};
    const Jov::InteriorSystem* cab = PlayerCab();
    std::string shown = std::string("Lights: headlights ") + Name(lights->status, kFrontNames) + ", rear " +
                        Name(lights->tempBrakeLightStatus, kRearNames) + ", signal " +
                        Name(lights->ShownSignalLightStatus(), kSignalNames) + ", wipers " +
                        (cab && cab->started ? "on" : "off");
    // The whole line is compared, so one changed part prints all four again. Without a truck
    // `_shown` keeps its text.
    if (shown == _shown) return {};
    _shown = shown;
    return {std::move(shown)};
}

}  // namespace content::play
