/*
 * Moves a set of world-space buttons between its scene parent and a truck's chassis. The spawn
 * event, heard only while the panel is enabled, supplies the truck that SetBarShapesPosition later
 * attaches to, and HideBarShapes undoes the move.
 */
#include "ui/garage/BarCanvas3D.h"

#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/vehicle/VehicleController.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/framework/JovUIButton.h"
#include "world/TruckPool.h"

namespace Jov {

void BarCanvas3D::OnCreated() {
    JovPanel::OnCreated();
    // Read before any move to a chassis, so HideBarShapes has the scene parent to return to.
    _home = gameObject().transform().parent();
}

void BarCanvas3D::OnEnabled() {
    _hooks.Add(Events::Spawn::MyTrucksTruckCustomizeSpawned, {this, &BarCanvas3D::OnTruckSpawned});
    _controls.Click(barBullButton, engine::Delegate<>::Linked(this, [] {
                        Events::UIMenu::MyTrucksCustomizeBarBullCanvasSelect.Call();
                        Events::UIMenu::ShowMyTrucksCustomizeShopPanel.Call(true);
                    }));
    for (const auto* shape : {&barHighButton, &barLowButton, &barMultiButton, &barVisorButton})
        _controls.Click(*shape, engine::Delegate<>::Linked(this, [] { Events::UIMenu::ShowMyTrucksCustomizeShopPanel.Call(true); }));
}

void BarCanvas3D::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// Keeps its own copy of the pool record, so later changes to the caller's fields do not show here.
void BarCanvas3D::OnTruckSpawned(TruckPool& pool) { currentTruckPool = std::make_shared<TruckPool>(pool); }

void BarCanvas3D::SetBarShapesPosition() {
    gameObject().SetActive(true);
    ActivePanel();
    VehicleController* truck = currentTruckPool ? currentTruckPool->RCC.get() : nullptr;
    // With no truck or chassis the panel is already shown, but stays under its present parent.
    if (!truck || !truck->chassis) return;
    gameObject().transform().SetParent(&truck->chassis->transform());
    const TruckProperties* properties = currentTruckPool->TruckProperties.get();
    if (!barBullButton || !properties || !properties->barBullPoint) return;
    // The offset is added along world axes, not turned with the truck: a mount at (1, 1, 2) puts
    // the button at (1, 1.25, 2.2).
    barBullButton->gameObject().transform().setPosition(properties->barBullPoint->position() +
                                                        engine::Vector3{0, kBullButtonUp, kBullButtonForward});
}

void BarCanvas3D::HideBarShapes() {
    DeActivePanel();
    gameObject().transform().SetParent(_home.get());
}

ENGINE_COPYABLE_DEFINE(BarCanvas3D, JovPanel, barBullButton, barHighButton, barLowButton, barMultiButton, barVisorButton,
                       currentTruckPool);

}  // namespace Jov
