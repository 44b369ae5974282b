/*
 * Copies a finished truck with Instantiate and checks which references follow the copy. Its
 * transforms, low interior and seat point must lie under the new root, while the paint material
 * stays the very same object. The performance values set on the source must come across to the
 * copy's controller.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/resources/BuiltIn.h"
#include "support/TruckFixture.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"

namespace {

using TruckCopyTest = truck_test::TruckFixture;

TEST_F(TruckCopyTest, ACopiedTruckRefersToItsOwnPartsAndSharesItsPaint) {
    auto* car = MakeTruck("truck_a");
    Jov::TruckProperties& original = PropertiesOf(*car);
    // Points a nested struct member and a vector element at the truck's own transforms, so the
    // copy has to redirect references below the top-level members too.
    original.rightCarDoorProperties.RightSitPosition = original.barBullPoint;
    original.wipers = {original.cameraPosition};
    car->performanceBase = Jov::PerformanceBase{1234, 100, 0.2f, 0.3f, 4};

    engine::GameObject* copy = engine::BuiltIn::Instantiate(&car->gameObject());
    Jov::TruckProperties& copied = *copy->Get<Jov::TruckProperties>();

    for (const engine::Ref<engine::Transform>* point :
         {&copied.enterPoint, &copied.frontTransform, &copied.accWindowPoint, &copied.accWindshieldPoint,
          &copied.barBullPoint, &copied.cameraPosition, &copied.rightCarDoorProperties.RightSitPosition,
          &copied.wipers.at(0)}) {
        ASSERT_TRUE(*point);
        EXPECT_EQ(&(*point)->root().gameObject(), copy);
    }
    EXPECT_EQ(&copied.lowInterior->transform().parent()->gameObject(), copy);
    EXPECT_EQ(copied.bodyMaterial.get(), original.bodyMaterial.get());
    EXPECT_EQ(copied.itemID, "truck_a");
    // A copy of an upgraded truck keeps its template's values, not the upgraded ones.
    ASSERT_TRUE(copy->Get<Jov::VehicleController>()->performanceBase);
    EXPECT_FLOAT_EQ(copy->Get<Jov::VehicleController>()->performanceBase->torque, 1234);
}

}  // namespace
