#include "ui/garage/MyTrucksCustomizeRimPanel.h"

#include <initializer_list>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"

namespace Jov {

void MyTrucksCustomizeRimPanel::DestroyOldRims() {
    VehicleController* car = SpawnManager::Instance ? SpawnManager::Instance->currentTruckPool->RCC.get() : nullptr;
    if (!car) return;
    const std::initializer_list<engine::Transform*> wheels = {
        car->FrontLeftWheelTransform.get(), car->FrontRightWheelTransform.get(), car->RearLeftWheelTransform.get(),
        car->RearRightWheelTransform.get()};
    for (engine::Transform* wheel : wheels)
        if (!wheel || wheel->ChildCount() == 0) return;
    for (engine::Transform* wheel : wheels)
        for (std::size_t i = 0; i < wheel->ChildCount(); ++i) engine::World::Destroy(&wheel->Child(i)->gameObject());
    for (const auto& extra : car->ExtraRearWheelsTransform)
        if (extra && extra->ChildCount() > 0) engine::World::Destroy(&extra->Child(0)->gameObject());
}

}  // namespace Jov
