#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

namespace Nested::BusDoorSystem {
using Transforms = std::vector<engine::Ref<engine::Transform>>;
struct Doors {
    Transforms frontDoor, middleDoor, luggageDoor;
    Transforms frontOpenedPoint, middleOpenedPoint, luggageOpenedPoint;
};
// A copied bus works its own doors.
inline void CopyField(Doors& to, const Doors& from, const engine::CopyMap& map) {
    engine::CopyField(to.frontDoor, from.frontDoor, map);
    engine::CopyField(to.middleDoor, from.middleDoor, map);
    engine::CopyField(to.luggageDoor, from.luggageDoor, map);
    engine::CopyField(to.frontOpenedPoint, from.frontOpenedPoint, map);
    engine::CopyField(to.middleOpenedPoint, from.middleOpenedPoint, map);
    engine::CopyField(to.luggageOpenedPoint, from.luggageOpenedPoint, map);
}
}  // namespace Nested::BusDoorSystem

// A bus's doors: the front and middle passenger doors and the luggage flaps, opened and closed by the bus's
// animations and controls, with the door sound for the passenger doors.
class BusDoorSystem : public engine::Component {
public:
    using Transforms = Nested::BusDoorSystem::Transforms;
    using Doors = Nested::BusDoorSystem::Doors;
    // What an open or close does with a door: the door, where it goes, and this system.
    using DoorAction = std::function<void(engine::Transform& door, engine::Transform& target, BusDoorSystem& owner)>;

    struct PassengerPoints {
        Transforms enterPoints, exitPoints;
    };
    struct Luggage {
        Transforms luggagePoints;
    };

    static inline engine::Ref<BusDoorSystem> Instance;

    Doors doors;
    // Switched-off copies of the doors in their closed pose: where a close sends each door.
    Transforms TempFrontDoor, TempMiddleDoor, TempLuggageDoor;
    // Neither moves a door for now: the bus's animations do.
    DoorAction m_DoorOpenAction;
    DoorAction m_DoorCloseAction;
    float m_MyNumber = 0;
    engine::Ref<engine::GameObject> doorSound;  // the door sound's template
    bool frontDoor = false;
    bool middleDoor = false;
    engine::Ref<engine::GameObject> soundDoor;
    bool isDoorOpen = false;
    bool isLuggageDoorOpen = false;

    void OnCreated() override { Instance = this; }
    void OnStarted() override;

    void OpenFrontDoors();
    void OpenMiddleDoors();
    void OpenLuggageDoors();
    void OpeneAllDoors();
    void CloseFrontDoors();
    void CloseMiddleDoors();
    void CloseLuggageDoors();
    void CloseAllDoors();
    void DoorOpened(engine::GameObject* door);
    void DoorClosed(engine::GameObject* door);

    ENGINE_COPYABLE(engine::Component, doors, m_MyNumber, doorSound, frontDoor, middleDoor);

private:
    static Transforms ClosedPoses(const Transforms& doorList);
    // The action on each door with its target, pairs only as far as both lists go.
    void Run(const DoorAction& action, const Transforms& doorList, const Transforms& targets);
    void PlayDoorSound();
};

}  // namespace Jov
