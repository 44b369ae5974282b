/*
 * Checks how the camera manager behaves in the menu: the cinematic tour, the free look around a
 * truck, the cab view and the fades between them. The fixture registers a camera rig and an
 * interior camera as templates, then loads the menu scene, and each test shows a first truck
 * before it looks at anything else. From there the tests raise menu and spawn events or call the
 * manager, step the engine, and read the result from the current truck's rig. Time matters
 * throughout: checks are placed just before and just after the end of a tween, a hold or a fade.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIMenu.h"
#include "engine/RoutineScheduler.h"
#include "platform/camerarig/BlendListCamera.h"
#include "platform/camerarig/DollyCart.h"
#include "presentation/CameraBlendsMenu.h"
#include "presentation/CameraFixture.h"

namespace camera_testing {
namespace {

using Jov::CameraManager;
using Panel = Jov::CameraManager::CompanySubPanel;
using platform::camerarig::BlendListCamera;
using platform::camerarig::DollyCart;
using platform::camerarig::VirtualCamera;

constexpr const char* kMenuRigPath = "CameraTest/MenuRig";
constexpr int kShots = 3;

// The menu scene with trucks whose rig has the cinematic tour: three shots, each riding a cart that the test
// moves by hand (the carts stand still on their own), and cuts between them.
class MenuCameraTest : public CameraFixture {
protected:
    MenuCameraTest() {
        engine::BuiltIn::RegisterTemplate(kMenuRigPath, [] {
            using namespace platform::camerarig;
            auto* root = engine::GameObject::Create("MenuRig");
            auto* rig = root->Add<Jov::CameraProperties>();
            rig->_freeLookCamera = engine::GameObject::Create("FreeLook", root)->Add<FreeLookCamera>();
            // An angle of 30 that no test sets itself, so a rig found at 30 again has been put
            // back to its start.
            rig->_freeLookCamera->xAxis.value = 30;
            rig->_insideCamera = engine::GameObject::Create("Inside", root)->Add<VirtualCamera>();
            engine::GameObject* tour = engine::GameObject::Create("MenuTour", root);
            rig->_blendListCamera = tour->Add<BlendListCamera>();
            tour->Add<Jov::CameraBlendsMenu>();
            for (int i = 0; i < kShots; ++i) {
                auto* shot = engine::GameObject::Create("Shot" + std::to_string(i), tour)->Add<VirtualCamera>();
                shot->follow = &engine::GameObject::Create("Cart" + std::to_string(i), root)->Add<DollyCart>()->transform();
                // The hold of 2 is a placeholder that the running tour overwrites: the tests find
                // 200 while a cart is on its way and 4 once it has passed the end.
                rig->_blendListCamera->instructions.push_back({shot, 2, {BlendStyle::Cut, 0}});
            }
            // The cameras start switched off, inactive objects included, so one found enabled
            // later was switched on by the code under test.
            for (VirtualCameraBase* camera : root->FindAllBelow<VirtualCameraBase>(true)) camera->setEnabled(false);
            return root;
        });
        engine::BuiltIn::RegisterTemplate(CameraManager::kShowroomInteriorCameraPath, [] {
            auto* root = engine::GameObject::Create("ShowroomInteriorCamera");
            root->Add<engine::Camera>();
            return root;
        });
        // The scene is loaded after both templates are registered, so that they can be found by
        // path from the start.
        StartLoad(Jov::JovSceneType::MenuScene);
        CompleteLoad(Jov::JovSceneType::MenuScene);
    }

    std::shared_ptr<Jov::TruckPool> MenuTruck(const std::string& itemId) {
        // The truck is not announced yet because its rig path is only set on the next line. The
        // tests show it themselves, by a direct call or an event.
        auto truck = SpawnTruck(itemId, /*announce=*/false);
        truck->TruckProperties->cameraPrp = engine::BuiltIn::Load<engine::Template>(kMenuRigPath);
        return truck;
    }

    // The first menu truck of the visit, with its tour running.
    void ShowFirstMenuTruck() {
        cameras->InstantiateCamera(MenuTruck("menu_truck"));
        Step();
    }

    // This and the helpers below go through the current rig, so after another truck is shown they
    // read that truck's cameras.
    engine::Vector3 FreeLookOffset() const { return Rig()->_freeLookCamera->cameraOffset; }
    BlendListCamera& Tour() const { return *Rig()->_blendListCamera; }
    DollyCart& Cart(int shot) const { return *Tour().Children()[shot]->follow->gameObject().Get<DollyCart>(); }
    int LiveShot() const {
        const std::vector<platform::camerarig::VirtualCameraBase*> shots = Tour().Children();
        for (int i = 0; i < kShots; ++i)
            if (shots[i] == Tour().LiveChild()) return i;
        // No shot is live when the tour has not started or its live child is something else.
        return -1;
    }
    std::vector<float> CartPositions() const {
        std::vector<float> positions;
        for (int i = 0; i < kShots; ++i) positions.push_back(Cart(i).position);
        return positions;
    }
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(MenuCameraTest, TheFirstMenuTruckCutsToTheTourFacingTheTruckAndLiftsTheCovers) {
    engine::GameObject* loading = NewObject("LoadingPanel");
    loading->Add<engine::PanelGroup>()->setOpacity(1);
    cameras->loadingPanel = loading;
    engine::GameObject* cover = NewObject("GameStartFade");
    cover->Add<engine::PanelGroup>()->setOpacity(0);
    cover->SetActive(false);
    cameras->GameStartFade = cover;
    cameras->FadePanel->setOpacity(1);
    // A slow blend is set first, so that finding a cut afterwards proves that the manager changed
    // it.
    brain->defaultBlend = {platform::camerarig::BlendStyle::EaseInOut, 2};

    auto truck = MenuTruck("menu_truck");
    // The truck is turned before its rig is made; the tour has to take over this yaw of 90
    // degrees.
    truck->RCC->transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
    cameras->InstantiateCamera(truck);
    EXPECT_TRUE(brain->defaultBlend.IsCut());
    // The cover was inactive with opacity 0, and it must hide the picture within the same call,
    // before a frame is drawn.
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_EQ(cover->Get<engine::PanelGroup>()->opacity(), 1.f);
    StepSeconds(0.05);
    EXPECT_NEAR(Tour().transform().eulerAngles().y, 90, 1e-3f);
    // The first short wait is for the tour's turn; after 0.55 s in total the cover, the fade and
    // the loading panel have to be gone.
    StepSeconds(0.5);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(cameras->FadePanel->opacity(), 0.f);
    EXPECT_EQ(loading->Get<engine::PanelGroup>()->opacity(), 0.f);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(MenuCameraTest, EachCategoryTweensTheViewToItsOffsetAndAQuickChangeCarriesOnFromWhereTheViewIs) {
    ShowFirstMenuTruck();
    struct Case {
        Panel panel;
        engine::Vector3 offset;
    };
    // The cases run one after another, each starting from the offset the last one left. NONE, RIM
    // and TUNINGSTANCE share an offset, so the last two check that a tween with no distance to
    // cover still finishes and clears animateNow.
    for (const Case& c : {Case{Panel::EMPTY, {2.1f, -1.2f, 0}}, Case{Panel::WINDOW, {0, -1.2f, 0}},
                          Case{Panel::INTERIOR, {2.1f, 0, 0}}, Case{Panel::NONE, {0.5f, -1.2f, 0}},
                          Case{Panel::RIM, {0.5f, -1.2f, 0}}, Case{Panel::TUNINGSTANCE, {0.5f, -1.2f, 0}}}) {
        cameras->CustomizeSubPanelChange(c.panel);
        // The tween lasts 1 s; the extra 0.05 s lets its final frame run.
        StepSeconds(1.05);
        ExpectNear(FreeLookOffset(), c.offset);
        EXPECT_FALSE(cameras->animateNow);
        EXPECT_EQ(cameras->companySubPanel, c.panel);
    }

    cameras->CustomizeSubPanelChange(Panel::NONE);
    StepSeconds(1.05);
    Rig()->_insideCamera->lens.fieldOfView = 60;
    cameras->CustomizeSubPanelChange(Panel::ACCESSORY);
    // The field of view jumps from 60 to 90 in the call itself, whereas the offset takes its
    // second.
    EXPECT_FLOAT_EQ(Rig()->_insideCamera->lens.fieldOfView, 90);
    StepSeconds(0.5);
    // Halfway is checked by bounds alone, which leaves the easing free to change.
    const engine::Vector3 halfway = FreeLookOffset();
    EXPECT_GT(halfway.x, 0.5f);
    EXPECT_LT(halfway.x, 2.1f);
    EXPECT_GT(halfway.y, -1.2f);

    cameras->CustomizeSubPanelChange(Panel::PAINT);
    Step();
    EXPECT_NEAR(FreeLookOffset().x, halfway.x, 0.05f) << "the view goes on from where it was";
    // The first tween began 1.1 s ago and would have ended by now. animateNow still being true
    // shows that it was dropped and did not clear the flag for its successor.
    StepSeconds(0.6);
    EXPECT_TRUE(cameras->animateNow) << "the new tween takes its full second";
    StepSeconds(0.45);
    ExpectNear(FreeLookOffset(), {0.5f, -1.2f, 0});
    EXPECT_FALSE(cameras->animateNow);
}

TEST_F(MenuCameraTest, TheTourHoldsEachShotUntilItsCartPassesTheEndAndEveryShotChangeSendsTheCartsBack) {
    ShowFirstMenuTruck();
    ASSERT_EQ(cameras->ActiveCameraType(), Jov::JovCameraType::CinematicMenu);
    ASSERT_TRUE(Tour().enabled());
    EXPECT_TRUE(Cart(0).gameObject().activeSelf());

    // The end of the path counts as passed at 3. At 2.9 the shot must stay, even after 10 s,
    // because its hold is kept at 200.
    Cart(0).position = 2.9f;
    StepSeconds(10);
    EXPECT_EQ(LiveShot(), 0) << "a cart short of the end keeps its shot";
    EXPECT_FLOAT_EQ(Tour().instructions[0].hold, 200);

    // Passed after the 4 s: the shot gives way at once.
    Cart(0).position = 3;
    // Shot 0 has been live for over 10 s, so its 4 s minimum is long over and two frames are
    // enough for the change.
    Step(2);
    EXPECT_EQ(LiveShot(), 1);
    // The change sends back the cart just moved to 3 as well, so a shot shown again starts from
    // the beginning of its path.
    EXPECT_EQ(CartPositions(), (std::vector<float>{0, 0, 0}));
    EXPECT_FLOAT_EQ(Tour().instructions[1].hold, 200);

    // Passed at once: the shot gives way 4 s after it went live.
    Cart(1).position = 3;
    // The hold drops from 200 to 4 and counts from the moment the shot went live, not from when
    // the cart passed. The waits of 3.8 s and 0.3 s bracket that mark.
    StepSeconds(3.8);
    EXPECT_EQ(LiveShot(), 1);
    EXPECT_FLOAT_EQ(Tour().instructions[1].hold, 4);
    StepSeconds(0.3);
    EXPECT_EQ(LiveShot(), 2);
    EXPECT_EQ(CartPositions(), (std::vector<float>{0, 0, 0}));
}

TEST_F(MenuCameraTest, AnotherGarageTruckIsSeenFromTheSameAngleAndTheLastOneGoesBackToItsFirst) {
    ShowFirstMenuTruck();
    Jov::CameraProperties* first = Rig();
    // Both values differ from the rig's starting 30 and 0.5, so the copy to the next truck and the
    // reset of this one can be told apart.
    first->_freeLookCamera->xAxis.value = 100;
    first->_freeLookCamera->yAxis.value = 0.8f;

    auto next = MenuTruck("garage_truck");
    Jov::Events::Spawn::MyTrucksTruckSpawned.Call(*next);
    Jov::CameraProperties* second = Rig();
    ASSERT_NE(second, first);
    EXPECT_EQ(cameras->ActiveCameraType(), Jov::JovCameraType::Free);
    EXPECT_TRUE(second->_freeLookCamera->enabled());
    // In world space the axis value does not depend on the truck's heading, so carrying over 100
    // keeps the same view for a truck parked at another angle.
    EXPECT_EQ(second->_freeLookCamera->bindingMode, platform::camerarig::BindingMode::WorldSpace);
    EXPECT_FLOAT_EQ(second->_freeLookCamera->xAxis.value, 100);
    EXPECT_FLOAT_EQ(second->_freeLookCamera->yAxis.value, 0.8f);
    EXPECT_FLOAT_EQ(first->_freeLookCamera->xAxis.value, 30) << "back to its first angle for the next showing";
    EXPECT_FLOAT_EQ(first->_freeLookCamera->yAxis.value, 0.5f);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(cameras->companySubPanel, Panel::EMPTY);

    cameras->FadePanel->setOpacity(1);
    StepSeconds(1.1);
    EXPECT_EQ(cameras->FadePanel->opacity(), 0.f);
    // The new truck starts in the EMPTY category, and its view has moved to that category's
    // offset.
    ExpectNear(FreeLookOffset(), {2.1f, -1.2f, 0});
}

TEST_F(MenuCameraTest, TheShowroomInteriorKeepsOneCameraAndTheExteriorRemovesIt) {
    ShowFirstMenuTruck();
    const auto interiorCameras = [] {
        int count = 0;
        // Inactive cameras are counted too, so a leftover that was merely switched off would be
        // noticed.
        for (const engine::Camera* camera : engine::World::FindAll<engine::Camera>(true))
            if (camera->gameObject().name() == "ShowroomInteriorCamera") ++count;
        return count;
    };
    Jov::Events::UIMenu::ShowShowroomTruckInterior.Call();
    // The second request finds the interior camera already there and must not add another.
    Jov::Events::UIMenu::ShowShowroomTruckInterior.Call();
    Step();
    EXPECT_EQ(interiorCameras(), 1);
    EXPECT_FALSE(cameras->mainCamera->enabled());
    const engine::Transform& eye = *spawner->currentTruckPool->TruckProperties->insideCameraTransform;
    ExpectNear(cameras->interiorCamera->transform().position(), eye.position());

    Jov::Events::UIMenu::ShowShowroomTruckExterior.Call();
    // The step lets the destruction of the interior camera take effect before it is counted.
    Step();
    EXPECT_EQ(interiorCameras(), 0);
    EXPECT_TRUE(cameras->mainCamera->enabled());
}

TEST_F(MenuCameraTest, EachPreviewSpawnReplacesTheLastOnesWaitAndTheFreeLookTurnsToThePreview) {
    ShowFirstMenuTruck();
    const std::size_t before = runtime().Routines().RunningCount();
    // This record has no truck in it, so the routine that waits for one keeps running and can be
    // counted.
    Jov::TruckPool waiting;
    for (int i = 0; i < 3; ++i) Jov::Events::Spawn::MyTrucksTruckCustomizeSpawned.Call(waiting);
    Step();
    // Three spawns leave one routine more than before, so each new wait has stopped the one before
    // it.
    EXPECT_EQ(runtime().Routines().RunningCount(), before + 1);

    auto preview = MenuTruck("preview_truck");
    Jov::Events::Spawn::MyTrucksTruckCustomizeSpawned.Call(*preview);
    Step();
    // A preview with a real truck ends its wait within the step, and the count is back where it
    // began.
    EXPECT_EQ(runtime().Routines().RunningCount(), before);
    engine::Transform* truck = &preview->RCC->transform();
    EXPECT_EQ(Rig()->_freeLookCamera->follow.get(), truck);
    EXPECT_EQ(Rig()->_freeLookCamera->lookAt.get(), truck);
    // Each orbit of the free look has a target of its own; one left on the old truck would tilt
    // the view as the camera changes height.
    for (const auto& orbit : Rig()->_freeLookCamera->rigs) EXPECT_EQ(orbit.lookAt.get(), truck);
}

TEST_F(MenuCameraTest, TheCustomisationAndCabViewsAndTheCharacterPagesBlend) {
    ShowFirstMenuTruck();
    Jov::Events::UIMenu::ShowMyTrucksCustomizePanel.Call();
    EXPECT_EQ(cameras->ActiveCameraType(), Jov::JovCameraType::Free);
    EXPECT_TRUE(Rig()->_freeLookCamera->enabled());
    EXPECT_FALSE(Tour().enabled());
    EXPECT_TRUE(cameras->isCustomize);

    Jov::Events::UIMenu::ShowMyTrucksCustomizeAccessoryPanel.Call();
    EXPECT_EQ(cameras->ActiveCameraType(), Jov::JovCameraType::Inside);
    EXPECT_FALSE(Rig()->_freeLookCamera->enabled());
    const engine::Transform* eye = spawner->currentTruckPool->TruckProperties->insideCameraTransform.get();
    EXPECT_EQ(Rig()->_insideCamera->follow.get(), eye);

    cameras->ActivateOrbitForMenu(true);
    EXPECT_FALSE(chase->enabled());
    // The last view was the cab. The type is set to Free by hand, so that ending the orbit has to
    // bring back the free look.
    cameras->currentCameraPool->jovCameraType = Jov::JovCameraType::Free;
    cameras->ActivateOrbitForMenu(false);
    EXPECT_TRUE(Rig()->_freeLookCamera->enabled());

    // The zoom is limited to the range from 0 to 6: 10 stops at 6, and going back by 10 stops at 0
    // instead of passing below it.
    cameras->ZoomFree(10);
    EXPECT_FLOAT_EQ(FreeLookOffset().z, 6);
    cameras->ZoomFree(-10);
    EXPECT_FLOAT_EQ(FreeLookOffset().z, 0);

    for (const bool page : {true, false}) {
        cameras->SetActiveBlendMode(page);
        EXPECT_EQ(brain->defaultBlend.style,
                  page ? platform::camerarig::BlendStyle::EaseInOut : platform::camerarig::BlendStyle::Cut);
        // The time is 1.5 for the cut as well, so the style alone tells the two modes apart.
        EXPECT_FLOAT_EQ(brain->defaultBlend.time, 1.5f);
    }
}

}  // namespace
}  // namespace camera_testing
