#pragma once

#include "core/events/EventGroup.h"

// Spawn: trucks and characters placed in the scenes.
// 11 events in order, each with its argument types.
#define JOV_EVENTS_SPAWN(EVENT) \
    EVENT(MenuTruckSpawned, Args::TruckPool&) \
    EVENT(ShowroomTruckSpawned, Args::TruckPool&) \
    EVENT(ShowroomCharacterSpawned, Args::CharacterPool&) \
    EVENT(MyTrucksTruckSpawned, Args::TruckPool&) \
    EVENT(MyTrucksCharacterSpawned, Args::CharacterPool&) \
    EVENT(MyTrucksTruckCustomizeSpawned, Args::TruckPool&) \
    EVENT(MyTrucksTruckCustomizeBarBullSpawned, Args::CustomizationBarPool&) \
    EVENT(GameTruckSpawned, Args::TruckPool&) \
    EVENT(GameCharacterSpawnedDesperaced, Args::CharacterPool&) \
    EVENT(GameDropSpawned, Args::Transform*) \
    EVENT(GameTravelDeliveryDropSpawned, Args::Transform*)

namespace Jov::Events::Spawn {
JOV_EVENTS_SPAWN(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Spawn
