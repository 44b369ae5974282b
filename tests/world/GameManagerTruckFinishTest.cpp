/*
 * Checks what the game manager does to a truck once it stands in the world: fitting calipers,
 * swapping rim detail, and painting body, rims and vinyl from an online record. Trucks come from
 * two builders, one going through the fixture's Show and one instantiating the template directly;
 * both fit the default rims before handing the truck over. The caliper, rim detail and instanced
 * paint calls are checked straight after they return, while the online paint is started and then
 * given frames to finish. Colours are read back from the truck's own material copies, so a colour
 * leaking from one truck to the other would show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/BuiltIn.h"
#include "models/online/MultiplayerTruck.h"
#include "models/online/PlayerTruckPaintData.h"
#include "models/online/PlayerTruckRimData.h"
#include "models/online/PlayerTruckVinylData.h"
#include "truck/VehicleWheel.h"
#include "world/CustomizeFixture.h"

namespace game_manager_finish_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::Color;
using engine::Material;
using Jov::TruckPool;

class GameManagerTruckFinishTest : public world_testing::CustomizeFixture {
protected:
    // A truck of the model with the default rims on every wheel, the game's own wheels and two extra rear ones.
    std::shared_ptr<TruckPool> RimmedTruck() {
        // The two extra wheels are the counterexample for the rim detail test, which expects them
        // to keep their detailed rims. The caliper test casts the main wheel colliders to
        // Jov::VehicleWheel and uses the result unchecked, so it depends on gameWheelsAndChassis.
        RegisterTruck("truck_w", truck_test::TruckOptions{.extraRearWheels = 2, .gameWheelsAndChassis = true});
        auto tp = Show("truck_w");
        Run(customize->ShowFrontLine(tp, kDefaultRim, "FFFFFF"));
        return tp;
    }

    // Another player's truck straight from the template, with its own rims.
    std::shared_ptr<TruckPool> RemoteTruck(engine::Vector3 at) {
        // Each call makes a new object from the same kTruck template, so two calls give two
        // separate trucks of one model. That is what lets the colour test tell shared paint from
        // copied paint.
        engine::GameObject* go = engine::BuiltIn::Instantiate(
            engine::BuiltIn::Load<engine::Template>(std::string(Jov::SpawnHelper::kTruckFolder) + kTruck), at,
            engine::Quaternion::identity(), nullptr);
        // Switched on explicitly, so the result does not depend on whether the template itself is
        // stored active.
        go->SetActive(true);
        auto tp = std::make_shared<TruckPool>(kTruck, go->Get<Jov::VehicleController>(),
                                              go->Get<Jov::TruckProperties>());
        Run(customize->ShowFrontLine(tp, kDefaultRim, "FFFFFF"));
        return tp;
    }

    // Fills the paint, front rim and vinyl parts of the record and leaves the rest as constructed.
    // Colours are six hex digits without a leading sign, and softness travels as text, for example
    // "1.45".
    static std::shared_ptr<M::MultiplayerTruck> Record(const std::string& paintId, bool metallic,
                                                       const std::string& body, const std::string& softness,
                                                       const std::string& rim, const std::string& vinyl) {
        auto mt = std::make_shared<M::MultiplayerTruck>();
        mt->playerTruckPaintData = std::make_shared<M::PlayerTruckPaintData>();
        mt->playerTruckPaintData->ItemId = paintId;
        mt->playerTruckPaintData->IsMetallic = metallic;
        mt->playerTruckPaintData->FullBodyColor = body;
        mt->playerTruckPaintData->BodySoftness = softness;
        mt->rimFrontLine = std::make_shared<M::PlayerTruckRimData>();
        mt->rimFrontLine->ColorHexCode = rim;
        mt->playerTruckVinylData = std::make_shared<M::PlayerTruckVinylData>();
        mt->playerTruckVinylData->ItemId = vinyl;
        return mt;
    }

    // The truck's own copy of its body paint, and of the paint of its first rim.
    static Material* BodyCopy(const TruckPool& tp) {
        // Slot 0 of the renderer on the child named "Body". The chain is not checked for null, so
        // a truck without that child or renderer crashes here instead of failing an expectation.
        return tp.RCC->gameObject().ChildNamed("Body")->Get<engine::MeshRenderer>()->OwnMaterial(0);
    }
    static Material* RimCopy(const TruckPool& tp) {
        // Reads the detailed rim of the first main wheel; the simple rim's material is not looked
        // at.
        return MainRims(tp)[0]->highRim->Get<engine::MeshRenderer>()->OwnMaterial(0);
    }
};

TEST_F(GameManagerTruckFinishTest, CalipersComeFromTheRimsAndStayMirroredOnTheRightHowEverOftenTheyAreFitted) {
    RegisterTruck("bare", truck_test::TruckOptions{.gameWheelsAndChassis = true});
    const auto bare = Show("bare");
    game->AssignCalipers(bare->RCC);
    // The controller holds its wheels through the platform's base type, so the game's own fields
    // are reachable only after a cast.
    EXPECT_FALSE(dynamic_cast<Jov::VehicleWheel*>(bare->RCC->FrontLeftWheelCollider.get())->uc) << "no rims";

    const auto tp = RimmedTruck();
    game->AssignCalipers(tp->RCC);
    // The repeat is deliberate. Mirroring by flipping the sign of the current scale would pass
    // after one call, but a second would turn -1 back into 1 on the right side.
    game->AssignCalipers(tp->RCC);
    const Jov::VehicleController& car = *tp->RCC;
    const auto rims = MainRims(*tp);
    // The order must match that of MainRims, because one index is used for both, and the front and
    // left flags are worked out from it.
    const engine::Ref<platform::vehicle::VehicleWheel>* wheels[] = {
        &car.FrontLeftWheelCollider, &car.FrontRightWheelCollider, &car.RearLeftWheelCollider,
        &car.RearRightWheelCollider};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* wheel = dynamic_cast<Jov::VehicleWheel*>(wheels[i]->get());
        // Index 2 is the rear left wheel: front is false and left is true, so its rear caliper is
        // fitted, its front one is off and the x scale stays 1. Index 3 is the rear right, with
        // scale -1.
        const bool front = i < 2, left = i % 2 == 0;
        // A rim carries a caliper for either axle. The one matching the wheel's axle is handed to
        // the wheel, and the other must be hidden or both would be seen.
        engine::Transform* fitted = (front ? rims[i]->caliperTransformFront : rims[i]->caliperTransformRear).get();
        engine::Transform* other = (front ? rims[i]->caliperTransformRear : rims[i]->caliperTransformFront).get();
        EXPECT_EQ(wheel->caliper.get(), fitted);
        EXPECT_FALSE(other->gameObject().activeSelf());
        EXPECT_EQ(wheel->caliperLeft, left);
        EXPECT_TRUE(wheel->uc);
        EXPECT_FLOAT_EQ(fitted->localScale().x, left ? 1.f : -1.f);
    }
}

TEST_F(GameManagerTruckFinishTest, TheSimpleRimsShowOnTheFourMainWheelsOnly) {
    const auto tp = RimmedTruck();
    // False asks for the simple rims, true for the detailed ones.
    game->EnableRimLOD(false, tp->RCC);
    for (Jov::RimKeeper* rim : MainRims(*tp)) {
        EXPECT_FALSE(rim->highRim->activeSelf());
        EXPECT_TRUE(rim->lowRim->activeSelf());
    }
    // Extra rear wheels carry their rim as the first child of the wheel transform. They must be
    // untouched by the call above.
    for (const auto& extra : tp->RCC->ExtraRearWheelsTransform) {
        auto* rim = extra->Child(0)->gameObject().Get<Jov::RimKeeper>();
        EXPECT_TRUE(rim->highRim->activeSelf());
        EXPECT_FALSE(rim->lowRim->activeSelf());
    }
    game->EnableRimLOD(true, tp->RCC);
    EXPECT_TRUE(MainRims(*tp)[3]->highRim->activeSelf());
}

// Two remote trucks built a frame apart: each ends with its own colours, on its own copies. A metallic record
// takes the catalogue colour; a vinyl the catalogue does not list is left off while the colours go on.
TEST_F(GameManagerTruckFinishTest, RemoteTrucksKeepTheirOwnBodyAndRimColours) {
    // The id is what ties a catalogue entry to the record's paint ItemId, so both paints are put
    // in the list before any record names them.
    auto red = Sell<M::EconomyPaint>(backend->pfEconomy.paintList, "paint_red");
    red->economyPaintData->PaintType = M::PaintType::Solid;
    auto metal = Sell<M::EconomyPaint>(backend->pfEconomy.paintList, "paint_metal");
    metal->economyPaintData->PaintType = M::PaintType::Metallic;
    // Differs on purpose from the FFFFFF in the metallic record below: a blue body proves the
    // colour came from the catalogue, a white one that it came from the record.
    metal->economyPaintData->ColorHexCode = "0000FF";

    const auto first = RemoteTruck({0, 0, 0});
    game->ShowOnlinePaintWithDelay(first, Record("paint_red", false, "FF0000", "1.45", "00FF00", "vinyl_000"));
    // One frame only, so the second truck starts without the first being waited out. The ten steps
    // after the second call are the wait for both.
    Step();
    const auto second = RemoteTruck({10, 0, 0});
    game->ShowOnlinePaintWithDelay(second, Record("paint_metal", true, "FFFFFF", "5", "0000FF", "vinyl_unknown"));
    Step(10);

    Material* firstBody = BodyCopy(*first);
    EXPECT_EQ(firstBody->color(), Color::red());
    EXPECT_FLOAT_EQ(firstBody->GetFloat("_Metallic"), 0);
    // The softness of 1.45 does not reach the material unchanged: it gives 1.1 here and 1.15 for
    // the reflection.
    EXPECT_FLOAT_EQ(firstBody->GetFloat("_Glossiness"), 1.1f);
    EXPECT_FLOAT_EQ(firstBody->GetFloat("_ReflectionGlossiness"), 1.15f);
    EXPECT_NE(firstBody->GetTexture("_OverlayMainTex"), nullptr) << "the vinyl streamed in";
    EXPECT_EQ(RimCopy(*first)->color(), Color::green());

    Material* secondBody = BodyCopy(*second);
    EXPECT_EQ(secondBody->color(), Color::blue());
    EXPECT_FLOAT_EQ(secondBody->GetFloat("_Metallic"), 0.9f);
    // The record's softness of 5 leaves no trace in the gloss of a metallic paint.
    EXPECT_FLOAT_EQ(secondBody->GetFloat("_Glossiness"), 0.9f);
    EXPECT_EQ(secondBody->GetTexture("_OverlayMainTex"), nullptr);
    EXPECT_EQ(RimCopy(*second)->color(), Color::blue());
}

TEST_F(GameManagerTruckFinishTest, PlainInstancedPaintShowsNoVinyl) {
    const auto tp = RemoteTruck({0, 0, 0});
    game->FindAllInstancedMaterials(&tp->RCC->gameObject());
    // These sizes must be asserted, since front() is called on each list below and is undefined on
    // an empty one.
    ASSERT_EQ(game->materialArrayBody.size(), 1u);
    ASSERT_EQ(game->materialArrayHood.size(), 1u);
    ASSERT_EQ(game->materialArrayRoof.size(), 1u);
    game->SetAllInstancedMaterials(Color::yellow());
    // Pointers are listed so the loop does not copy the three vectors.
    for (const auto* list : {&game->materialArrayBody, &game->materialArrayHood, &game->materialArrayRoof}) {
        Material& paint = *list->front();
        EXPECT_EQ(paint.color(), Color::yellow());
        EXPECT_FLOAT_EQ(paint.GetFloat("_Glossiness"), 0.9f);
        // Unlike the unknown vinyl above, which leaves the slot null, plain paint fills it with a
        // texture named "Transparent". The assertion guards the name() call that follows.
        ASSERT_NE(paint.GetTexture("_OverlayMainTex"), nullptr);
        EXPECT_EQ(paint.GetTexture("_OverlayMainTex")->name(), "Transparent");
    }
}

}  // namespace game_manager_finish_test
