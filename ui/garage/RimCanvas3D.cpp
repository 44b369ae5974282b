/*
 * Places the rim picker at a wheel of the preview truck and turns taps on its buttons into part
 * events for that side. A tap does not change the picker directly: it raises the front or rear
 * event, and the hook on that event calls SelectPart, so an event raised elsewhere has the same
 * effect. StandAt does the work for both sides and rebinds the buttons each time. GoHome must
 * detach the picker before the truck goes, since the picker is a child of the wheel meanwhile.
 */
#include "ui/garage/RimCanvas3D.h"

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "truck/VehicleController.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/ScreenParts.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

namespace Menu = Events::UIMenu;
using Part = RimCanvas3D::Part;
using ImagePart = engine::Ref<engine::Image> RimCanvas3D::*;

// One row per rim part: its images, its button, and the part events of the front and the rear wheel.
struct PartRow {
    Part part;
    ImagePart name, active, shape;
    engine::Ref<JovUIButton> RimCanvas3D::*button;
    // References to the shared events, not copies, so calling one through the row reaches its
    // listeners.
    Event<>& front;
    Event<>& back;
};

// The table is built on the first call and then reused; member pointers let one loop serve the
// four parts on whichever picker instance runs it.
const PartRow* Rows() {
    static const PartRow rows[] = {
        {Part::Line, &RimCanvas3D::lineNameImage, &RimCanvas3D::lineActiveImage, &RimCanvas3D::lineShapeImage,
         &RimCanvas3D::lineButton, Menu::MyTrucksCustomizeFrontLineSelect3D, Menu::MyTrucksCustomizeBackLineSelect3D},
        {Part::Cover, &RimCanvas3D::coverNameImage, &RimCanvas3D::coverActiveImage, &RimCanvas3D::coverShapeImage,
         &RimCanvas3D::coverButton, Menu::MyTrucksCustomizeFrontCoverSelect3D, Menu::MyTrucksCustomizeBackCoverSelect3D},
        {Part::Hub, &RimCanvas3D::hubNameImage, &RimCanvas3D::hubActiveImage, &RimCanvas3D::hubShapeImage,
         &RimCanvas3D::hubButton, Menu::MyTrucksCustomizeFrontHubSelect3D, Menu::MyTrucksCustomizeBackHubSelect3D},
        {Part::Nuts, &RimCanvas3D::nutsNameImage, &RimCanvas3D::nutsActiveImage, &RimCanvas3D::nutsShapeImage,
         &RimCanvas3D::nutsButton, Menu::MyTrucksCustomizeFrontNutSelect3D, Menu::MyTrucksCustomizeBackNutSelect3D},
    };
    return rows;
}
// Must equal the number of rows above, as the loops index the table with it.
constexpr int kParts = 4;

}  // namespace

void RimCanvas3D::OnCreated() {
    JovPanel::OnCreated();
    // The home is taken before StandAt can reparent the picker; taken later, it could be a wheel.
    _home = transform().parent();
    _homePosition = transform().localPosition();
}

void RimCanvas3D::OnEnabled() {
    _hooks.Add(Events::Spawn::MyTrucksTruckCustomizeSpawned, {this, &RimCanvas3D::OnTruckSpawned});
    _hooks.Add(Menu::ShowMyTrucksCustomizePanel, {this, &RimCanvas3D::GoHome});
    _hooks.Add(Events::PlayFab::OnCustomizeInventoryChanged, {this, &RimCanvas3D::GoHome});
    _hooks.Add(Menu::MyTrucksCustomizeRimFrontSelect, {this, &RimCanvas3D::FrontSelect});
    _hooks.Add(Menu::MyTrucksCustomizeRimBackSelect, {this, &RimCanvas3D::BackSelect});
    for (int i = 0; i < kParts; ++i) {
        const PartRow& row = Rows()[i];
        // Both sides' events highlight the same part, because the picker has one set of images for
        // front and rear.
        for (Event<>* event : {&row.front, &row.back})
            _hooks.AddLinked(this, *event, [this, part = row.part] { SelectPart(part); });
    }
}

void RimCanvas3D::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// Keeps its own copy of the announced pool, so it does not depend on the lifetime of the caller's
// object; StandAt still checks that the truck in it exists.
void RimCanvas3D::OnTruckSpawned(TruckPool& pool) { currentTruckPool = std::make_shared<TruckPool>(pool); }

void RimCanvas3D::FrontSelect() { StandAt(true); }

void RimCanvas3D::BackSelect() { StandAt(false); }

void RimCanvas3D::GoHome() {
    // Two events lead here, so a call while already at home does nothing. The parent is restored
    // first because the stored position is relative to it.
    if (!_home || transform().parent() == _home.get()) return;
    transform().SetParent(_home.get(), false);
    transform().setLocalPosition(_homePosition);
}

void RimCanvas3D::StandAt(bool front) {
    // A truck announced while the picker was switched off: the one the spawner shows now.
    if ((!currentTruckPool || !currentTruckPool->RCC) && SpawnManager::Instance && SpawnManager::Instance->currentTruckPool)
        currentTruckPool = SpawnManager::Instance->currentTruckPool;
    VehicleController* car = currentTruckPool ? currentTruckPool->RCC.get() : nullptr;
    engine::Transform* wheel = car ? (front ? car->FrontRightWheelTransform : car->RearRightWheelTransform).get() : nullptr;
    // Checked before anything is changed, so without a complete truck the picker stays where it is
    // with its present handlers.
    if (!car || !car->chassis || !wheel) return;
    // Drops the other side's click handlers; otherwise a tap after switching from front to rear
    // would raise both sides' events.
    _controls.RemoveAll();
    engine::Transform& self = transform();
    self.SetParent(&car->chassis->transform());
    // The step is added along the chassis' axes, which do not spin with the wheel: a wheel at (1,
    // 0.5, 2) puts the picker at (1.5, 0.5, 1.5).
    self.setLocalPosition(wheel->localPosition() + engine::Vector3{kSideStep, 0, kBackStep});
    // A world position, scaled by the picker's width: at a scale of 0.2 the outlines stand 0.3
    // units along negative x from the wheel. They share one spot, as SelectPart shows one at a
    // time.
    const engine::Vector3 shapesAt = wheel->position() + engine::Vector3{kShapeStep * self.localScale().x, 0, 0};
    for (int i = 0; i < kParts; ++i)
        if (const auto& shape = this->*Rows()[i].shape) shape->gameObject().transform().setPosition(shapesAt);
    // On the wheel, so it turns and moves with it.
    self.SetParent(wheel, true);
    for (int i = 0; i < kParts; ++i) {
        const PartRow& row = Rows()[i];
        // The pointer is captured by value and refers to the shared event, so it stays valid after
        // this function returns.
        Event<>* event = front ? &row.front : &row.back;
        _controls.Click(this->*row.button, engine::Delegate<>::Linked(this, [event] { event->Call(); }));
    }
    // Comes after the binding, so the line is chosen by the same route as a tap.
    if (lineButton) lineButton->Fire();
}

void RimCanvas3D::SelectPart(Part part) {
    for (int i = 0; i < kParts; ++i) {
        const PartRow& row = Rows()[i];
        for (ImagePart image : {row.name, row.active, row.shape}) screen_parts::SetActive(this->*image, row.part == part);
    }
}

ENGINE_COPYABLE_DEFINE(RimCanvas3D, JovPanel, lineNameImage, linePassiveImage, lineActiveImage, lineShapeImage,
                       lineButton, coverNameImage, coverPassiveImage, coverActiveImage, coverShapeImage, coverButton,
                       hubNameImage, hubPassiveImage, hubActiveImage, hubShapeImage, hubButton, nutsNameImage,
                       nutsPassiveImage, nutsActiveImage, nutsShapeImage, nutsButton, currentTruckPool);

}  // namespace Jov
