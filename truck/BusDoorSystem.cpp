/*
 * Pairs each door with a target and runs one action per pair: opening uses the opened points,
 * closing uses hidden copies taken at the start. OnStarted must come first, since it fills in the
 * closed poses, the actions and the sound; until then a call has no effect on the doors. Passenger
 * doors play the sound both ways, while the luggage flaps stay silent.
 */
#include "truck/BusDoorSystem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/BuiltIn.h"

namespace Jov {

void BusDoorSystem::OnStarted() {
    if (doorSound) {
        // The clone is a child of the bus, so the sound travels with it.
        soundDoor = engine::BuiltIn::Instantiate(doorSound.get(), transform().position(), transform().rotation(),
                                                 &gameObject());
        if (soundDoor)
            if (auto* source = soundDoor->Get<engine::AudioSource>()) source->setEnabled(true);
    }
    TempFrontDoor = ClosedPoses(doors.frontDoor);
    TempMiddleDoor = ClosedPoses(doors.middleDoor);
    TempLuggageDoor = ClosedPoses(doors.luggageDoor);
    m_DoorOpenAction = [](engine::Transform&, engine::Transform&, BusDoorSystem&) {};
    m_DoorCloseAction = [](engine::Transform&, engine::Transform&, BusDoorSystem&) {};
}

BusDoorSystem::Transforms BusDoorSystem::ClosedPoses(const Transforms& doorList) {
    Transforms poses;
    for (const auto& door : doorList) {
        if (!door) {
            // An empty slot still gets an entry, because Run matches doors and targets by index;
            // leaving it out would send later doors to their neighbour's pose.
            poses.emplace_back();
            continue;
        }
        engine::GameObject* parent = door->gameObject().parent();
        // Placed under the door's own parent, so the closed pose moves along with the bus.
        engine::GameObject* copy =
            engine::BuiltIn::Instantiate(&door->gameObject(), door->position(), door->rotation(), parent);
        if (copy) copy->SetActive(false);
        poses.emplace_back(copy ? &copy->transform() : nullptr);
    }
    return poses;
}

void BusDoorSystem::Run(const DoorAction& action, const Transforms& doorList, const Transforms& targets) {
    if (!action) return;
    // With three doors and two targets, the third door is left alone.
    const std::size_t count = std::min(doorList.size(), targets.size());
    for (std::size_t i = 0; i < count; ++i)
        if (doorList[i] && targets[i]) action(*doorList[i], *targets[i], *this);
}

void BusDoorSystem::PlayDoorSound() {
    if (!soundDoor) return;
    auto* source = soundDoor->Get<engine::AudioSource>();
    // Opening all doors gets here twice in a row; a sound already playing is left to run on
    // instead of starting over.
    if (source && !source->playing()) source->Play();
}

void BusDoorSystem::OpenFrontDoors() {
    Run(m_DoorOpenAction, doors.frontDoor, doors.frontOpenedPoint);
    PlayDoorSound();
}

void BusDoorSystem::OpenMiddleDoors() {
    Run(m_DoorOpenAction, doors.middleDoor, doors.middleOpenedPoint);
    PlayDoorSound();
}

void BusDoorSystem::OpenLuggageDoors() { Run(m_DoorOpenAction, doors.luggageDoor, doors.luggageOpenedPoint); }

void BusDoorSystem::OpeneAllDoors() {
    OpenFrontDoors();
    OpenMiddleDoors();
}

void BusDoorSystem::CloseFrontDoors() {
    Run(m_DoorCloseAction, doors.frontDoor, TempFrontDoor);
    PlayDoorSound();
}

void BusDoorSystem::CloseMiddleDoors() {
    Run(m_DoorCloseAction, doors.middleDoor, TempMiddleDoor);
    PlayDoorSound();
}

void BusDoorSystem::CloseLuggageDoors() { Run(m_DoorCloseAction, doors.luggageDoor, TempLuggageDoor); }

void BusDoorSystem::CloseAllDoors() {
    CloseFrontDoors();
    CloseMiddleDoors();
}

void BusDoorSystem::DoorOpened(engine::GameObject* door) {
    engine::Log::Info("DOOROPENED -- " + (door ? door->name() : std::string()));
}

void BusDoorSystem::DoorClosed(engine::GameObject* door) {
    engine::Log::Info("DOORCLOSED -- " + (door ? door->name() : std::string()));
}

}  // namespace Jov
