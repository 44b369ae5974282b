#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// The lamps and the cab of every seed truck, as its template lays them out: the flare groups with their markers,
// beam lights, light patches, pulse carriers and dimming corners of the truck's lights; the mirrors, wipers,
// windows, visor, seat, cab light, neon, dashboard lamps, rain windows and cab sounds of its interior.
// `truck` is the truck's root (with its holder and lights), `chassis` the sprung body they ride on.
void AddTruckLamps(engine::GameObject& truck, engine::GameObject& chassis);
void AddTruckCab(engine::GameObject& truck, engine::GameObject& chassis);

// What the lamps and cabs of every truck share: the flare of each lamp kind ("Lights/Flare_<kind>"), the
// lamp materials, the wiper and indicator sounds, and the passengers a cab seats.
void RegisterTruckLampTemplates();

// The seated-passenger templates, by passenger id from 1.
std::vector<std::string> SeatedPassengerPaths();

}  // namespace content
