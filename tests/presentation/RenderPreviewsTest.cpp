/*
 * Tests two users of off-screen cameras: the manager that replaces truck rims with photographs at
 * low quality, and the trailer preview with its orbiting camera. For rims, a truck is built wheel
 * by wheel and announced through GameTruckSpawned; the handler does its work within that call, so
 * the results are read straight afterwards. For the preview, a trailer is handed to
 * SetRenderForTrailer, and frames and simulated pointer input then move the camera. Both fixtures
 * build their scene in the constructor, with the fields filled in before the component is used.
 * Several tests also look at the log for a message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/groups/Spawn.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shaders.h"
#include "engine/resources/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "models/profile/MissionData.h"
#include "platform/vehicle/VehicleTrailer.h"
#include "presentation/QualityManager.h"
#include "presentation/RenderManager.h"
#include "presentation/RimRenderManager.h"
#include "support/EngineTest.h"
#include "truck/VehicleController.h"
#include "world/TruckPool.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Jov::JovDeviceGeneration;
using Jov::RimRenderManager;

// The fixture names layers 0 and 9 and no others. The wheel and valve layers only have to differ
// from those two, since parts on 0 and 9 are the ones that get hidden.
constexpr int kRimLayer = 9;
constexpr int kWheelLayer = 3;
constexpr int kOtherLayer = 8;

// The persistent manager with its stage, and trucks whose wheels each carry a rim (two meshes on the "Rim"
// layer), a caliper on "Default" and a valve on another layer.
class RimSubstitutesTest : public testing_support::EngineTest {
protected:
    RimSubstitutesTest() {
        engine::Layers::SetName(0, "Default");
        engine::Layers::SetName(kRimLayer, "Rim");
        // Registered before a truck is spawned, because the quads' material is checked against
        // this shader by name.
        engine::Shaders::Register(RimRenderManager::kQuadShader);
        GameObject* root = NewObject("GameManager");
        root->Add<Jov::QualityManager>();
        rims = root->Add<RimRenderManager>();
        GameObject* area = GameObject::Create("RimRenderArea", root);
        // The stage and its camera begin switched off; after a spawn the tests expect to find the
        // stage, and the camera copy, off again.
        area->SetActive(false);
        auto* camera = GameObject::Create("RimRenderCamera", area)->Add<engine::Camera>();
        camera->setEnabled(false);
        rims->renderArea = &area->transform();
        rims->renderCamera = camera;
        // The device class is a static field and keeps its value from one test to the next, so the
        // constructor sets it back to the lowest class.
        SetQuality(JovDeviceGeneration::VeryLowEndDevice);
    }

    // The device class gives the level: Low for the very low end, Normal for the low end.
    static void SetQuality(JovDeviceGeneration generation) { Jov::QualityManager::jovDeviceGeneration = generation; }

    // Builds one wheel with its parts. The rim and its two meshes make three objects on the rim
    // layer, which is where the 18 for six wheels comes from. The part names begin with the
    // wheel's name, so that a test can find them with ChildNamed.
    engine::Transform* Wheel(GameObject* truck, const std::string& name, Vector3 at) {
        GameObject* wheel = GameObject::Create(name, truck);
        wheel->setLayer(kWheelLayer);
        wheel->transform().setLocalPosition(at);
        GameObject* rim = GameObject::Create(name + "Rim", wheel);
        rim->setLayer(kRimLayer);
        for (const char* mesh : {"HighRim", "LowRim"}) GameObject::Create(mesh, rim)->setLayer(kRimLayer);
        // No layer is set, which leaves the caliper on "Default".
        GameObject::Create(name + "Caliper", wheel);
        GameObject::Create(name + "Valve", wheel)->setLayer(kOtherLayer);
        return &wheel->transform();
    }

    // A truck with the four main wheels but those left out, and `extra` extra rear wheels.
    std::shared_ptr<Jov::TruckPool> Truck(int extra, bool withRearRight = true) {
        GameObject* truck = NewObject("truck_test");
        auto* car = truck->Add<Jov::VehicleController>();
        car->FrontLeftWheelTransform = Wheel(truck, "FrontLeft", {-1, 0.5f, 2});
        car->FrontRightWheelTransform = Wheel(truck, "FrontRight", {1, 0.5f, 2});
        car->RearLeftWheelTransform = Wheel(truck, "RearLeft", {-1, 0.5f, -2});
        // Left out, the field stays unset, which is how a truck short of a wheel looks to the
        // manager.
        if (withRearRight) car->RearRightWheelTransform = Wheel(truck, "RearRight", {1, 0.5f, -2});
        // Extra wheels alternate from left to right, beginning on the left, so two of them make a
        // third axle.
        for (int i = 0; i < extra; ++i)
            car->ExtraRearWheelsTransform.emplace_back(
                Wheel(truck, "Extra" + std::to_string(i), {i % 2 == 0 ? -1.f : 1.f, 0.5f, -3.5f}));
        return std::make_shared<Jov::TruckPool>("truck_test", car, nullptr);
    }

    // Front pair, rear pair, then extras, left before right. The test pairs this list with the
    // quads by index, so the order has to match the manager's. A wheel that was left out would be
    // a null entry.
    static std::vector<engine::Transform*> Wheels(const Jov::VehicleController& car) {
        std::vector<engine::Transform*> wheels{car.FrontLeftWheelTransform.get(), car.FrontRightWheelTransform.get(),
                                               car.RearLeftWheelTransform.get(), car.RearRightWheelTransform.get()};
        for (const auto& extra : car.ExtraRearWheelsTransform) wheels.push_back(extra.get());
        return wheels;
    }

    RimRenderManager* rims = nullptr;
};

TEST_F(RimSubstitutesTest, AtLowQualityASixWheelTruckShowsTwoPhotographsOnAQuadPerWheel) {
    const auto truck = Truck(2);
    // No step follows: photographs, quads and hidden parts are all expected when the call returns.
    Jov::Events::Spawn::GameTruckSpawned.Call(*truck);

    const auto* handled = rims->Handled(truck->RCC.get());
    ASSERT_NE(handled, nullptr);
    ASSERT_NE(handled->frontTexture, nullptr);
    ASSERT_NE(handled->rearTexture, nullptr);
    for (const engine::RenderTexture* photo : {handled->frontTexture.get(), handled->rearTexture.get()}) {
        EXPECT_EQ(photo->width(), 512);
        EXPECT_EQ(photo->height(), 512);
        EXPECT_EQ(photo->depth(), 24);
        // The front wheels share one photograph and all rear wheels, extras included, share the
        // other.
        EXPECT_EQ(photo->RenderCount(), 1) << "each photograph is taken once";
    }
    const auto cameras = truck->RCC->gameObject().FindAllBelow<engine::Camera>(true);
    ASSERT_EQ(cameras.size(), 1u) << "one camera copy, left on the rear wheel";
    // One camera copy serves both photographs, front first and rear last, which is why it is found
    // under the rear left wheel.
    EXPECT_EQ(cameras.front()->RenderCount(), 2) << "two renders for six wheels";
    EXPECT_FALSE(cameras.front()->enabled());
    EXPECT_EQ(&cameras.front()->transform().parent()->gameObject(), &truck->RCC->RearLeftWheelTransform->gameObject());
    EXPECT_FALSE(rims->renderArea->gameObject().activeSelf());

    const auto wheels = Wheels(*truck->RCC);
    // Stops the test on a wrong size, because the loop indexes the quads by wheel.
    ASSERT_EQ(handled->quads.size(), 6u);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        SCOPED_TRACE(wheels[i]->gameObject().name());
        engine::GameObject& wheel = wheels[i]->gameObject();
        EXPECT_TRUE(wheel.activeInHierarchy()) << "the wheel is on another layer";
        EXPECT_FALSE(wheel.ChildNamed(wheel.name() + "Rim")->activeSelf());
        EXPECT_FALSE(wheel.ChildNamed(wheel.name() + "Caliper")->activeSelf()) << "Default-layer parts go too";
        EXPECT_TRUE(wheel.ChildNamed(wheel.name() + "Valve")->activeSelf()) << "other layers stay";

        // A quad hangs on the wheel itself and not on the hidden rim, so it stays visible and
        // turns with the wheel.
        GameObject* quad = handled->quads[i].get();
        ASSERT_NE(quad, nullptr);
        EXPECT_EQ(quad->parent(), &wheel);
        EXPECT_TRUE(quad->activeInHierarchy());
        const Vector3 at = quad->transform().localPosition();
        // Odd indexes are right-hand wheels, at positive x, so the quad is pushed outward on both
        // sides: +0.165 on the right and -0.165 on the left.
        EXPECT_FLOAT_EQ(at.x, i % 2 == 1 ? 0.165f : -0.165f);
        EXPECT_FLOAT_EQ(quad->transform().localScale().y, 0.08f);
        const engine::Material* material = quad->Get<engine::MeshRenderer>()->SharedMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->shader(), engine::Shaders::Find(RimRenderManager::kQuadShader));
        // Indexes 0 and 1 are the front wheels; 2 to 5 show the rear photograph.
        EXPECT_EQ(material->GetRenderTexture(engine::Material::kMainTexture),
                  i < 2 ? handled->frontTexture.get() : handled->rearTexture.get());
    }
    // Three rim objects a wheel.
    EXPECT_EQ(rims->rimTransforms.size(), 18u);
    EXPECT_TRUE(log().Contains("GameTruckSpawned RimRender"));
    // The last child of the last wheel, so its name in the log shows that the walk went through to
    // the end.
    EXPECT_TRUE(log().Contains("Child name: Extra1Valve"));
}

TEST_F(RimSubstitutesTest, AtNormalQualityTheTruckKeepsItsRims) {
    // Has to come before the spawn, since the level is looked at when the truck is announced.
    SetQuality(JovDeviceGeneration::LowEndDevice);
    const auto truck = Truck(0);
    Jov::Events::Spawn::GameTruckSpawned.Call(*truck);
    EXPECT_EQ(rims->Handled(truck->RCC.get()), nullptr);
    EXPECT_TRUE(truck->RCC->FrontLeftWheelTransform->gameObject().ChildNamed("FrontLeftRim")->activeSelf());
    EXPECT_TRUE(truck->RCC->gameObject().FindAllBelow<engine::Camera>(true).empty());
    EXPECT_FALSE(log().Contains("GameTruckSpawned RimRender"));
}

TEST_F(RimSubstitutesTest, ATruckShortOfAWheelGetsQuadsOnTheWheelsItHas) {
    const auto truck = Truck(0, false);
    Jov::Events::Spawn::GameTruckSpawned.Call(*truck);
    const auto* handled = rims->Handled(truck->RCC.get());
    ASSERT_NE(handled, nullptr);
    // A missing wheel gets no empty entry: the list holds three quads, not four with a null.
    EXPECT_EQ(handled->quads.size(), 3u);
    EXPECT_TRUE(log().Contains("has 3 wheel transforms"));
}

TEST_F(RimSubstitutesTest, TrucksSpawnedAndDestroyedInTurnLeaveThePhotographsOfTheLiveOneOnly) {
    // References that become false once their texture is destroyed, so they watch the photographs
    // without keeping them alive.
    std::vector<engine::Ref<engine::RenderTexture>> photographs;
    std::shared_ptr<Jov::TruckPool> truck;
    for (int i = 0; i < 10; ++i) {
        // On the first pass there is no truck yet. Later the old one is destroyed and a step
        // completes that before its successor arrives.
        if (truck) engine::World::Destroy(&truck->RCC->gameObject());
        Step();
        truck = Truck(0);
        Jov::Events::Spawn::GameTruckSpawned.Call(*truck);
        const auto* handled = rims->Handled(truck->RCC.get());
        ASSERT_NE(handled, nullptr);
        photographs.emplace_back(handled->frontTexture.get());
        photographs.emplace_back(handled->rearTexture.get());
    }
    Step();
    EXPECT_EQ(rims->tempTruckPoolList.size(), 1u);
    // Ten trucks leave 20 references, and this covers 0 to 17. Writing i + 2 < size avoids
    // subtracting from an unsigned size. The last two belong to the living truck.
    for (std::size_t i = 0; i + 2 < photographs.size(); ++i) EXPECT_FALSE(photographs[i]) << "photograph " << i;
    EXPECT_TRUE(photographs[18]);
    EXPECT_TRUE(photographs[19]);
}

// The preview camera, its trailer holder with three earlier trailers, and a screen of 1280 x 720.
class TrailerPreviewTest : public testing_support::EngineTest {
protected:
    TrailerPreviewTest() {
        engine::App::Test::SetScreen(1280, 720);
        GameObject* object = NewObject("RenderManager");
        // Kept off until the fields are filled, because the camera's starting pose is taken on
        // enabling.
        object->SetActive(false);
        preview = object->Add<Jov::RenderManager>();
        GameObject* cameraObject = NewObject("RenderCamera");
        // This pose is the one that the preview has to return to when it is disabled.
        cameraObject->transform().SetPositionAndRotation({0, 3, -10}, engine::Quaternion::Euler(20, 0, 0));
        preview->renderCamera = cameraObject->Add<engine::Camera>();
        holder = NewObject("Trailers");
        preview->trailersParent = holder;
        for (const char* name : {"Old0", "Old1", "Old2"}) GameObject::Create(name, holder);
        stage = NewObject("Stage");
        // Hidden at first, so that finding it shown proves the preview switched it on.
        stage->SetActive(false);
        preview->renderObjects.emplace_back(stage);
        object->SetActive(true);
        image = NewObject("Picture")->Add<engine::RawImage>();
    }

    GameObject* Trailer(bool withKit) {
        GameObject* trailer = NewObject("Trailer");
        // Far from the world's origin, so an orbit round the wrong point would miss by a wide
        // margin.
        trailer->transform().setPosition({100, 0, 0});
        GameObject* centre = GameObject::Create("CentreOfMass", trailer);
        centre->transform().setLocalPosition({0, 1, -2});
        // The centre object exists in both variants; without the kit's component nothing refers to
        // it, and the preview has to manage without.
        if (withKit) trailer->Add<platform::vehicle::VehicleTrailer>()->centreOfMass = &centre->transform();
        return trailer;
    }

    // A drag from `from` to `to` over `frames` frames with the pointer axes held, then let go.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames, engine::Vector2 axes) {
        // The axes and the pointer are set separately: the axes give the amount of turn in a
        // frame, and the pointer decides which half of the screen the drag is on.
        engine::Input::Test::SetAxis("Mouse X", axes.x);
        engine::Input::Test::SetAxis("Mouse Y", axes.y);
        engine::Input::Test::PressPointer(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // Runs from 1/frames to exactly 1, so the last move lands on `to`. From 900 to 1000 in
            // 10 frames the pointer goes 10 pixels at a time.
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            engine::Input::Test::MovePointer({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Step();
        }
        engine::Input::Test::ReleasePointer();
        // Cleared before the last step, so that the frame of the release adds no turn and the next
        // drag starts clean.
        engine::Input::Test::SetAxis("Mouse X", 0);
        engine::Input::Test::SetAxis("Mouse Y", 0);
        Step();
    }

    // Plain pointers to objects of the test world; the constructor fills them in and a test does
    // not replace them.
    Jov::RenderManager* preview = nullptr;
    GameObject* holder = nullptr;
    GameObject* stage = nullptr;
    engine::RawImage* image = nullptr;
    MAVO3::Server::Domain::Models::MissionData mission;
};

TEST_F(TrailerPreviewTest, ANewTrailerIsPreviewedAloneAndOrbitedRoundItsCentreOfMass) {
    GameObject* trailer = Trailer(true);
    preview->SetRenderForTrailer(mission, image, {}, *trailer);
    // The three earlier trailers must be gone without waiting for a step. The count is asserted
    // first because Child(0) is read next.
    ASSERT_EQ(holder->ChildCount(), 1u);
    EXPECT_EQ(holder->Child(0), trailer);
    EXPECT_EQ(preview->truckCenterTransform.get(), &trailer->ChildNamed("CentreOfMass")->transform());
    EXPECT_TRUE(stage->activeSelf());
    ASSERT_NE(preview->renderTextureTmp(), nullptr);
    EXPECT_EQ(preview->renderTextureTmp()->width(), 512);
    // Picture and camera share one texture: what the camera renders is what the image shows.
    EXPECT_EQ(image->renderTexture(), preview->renderTextureTmp());
    EXPECT_EQ(preview->renderCamera->targetTexture.get(), preview->renderTextureTmp());

    // Gives the camera time to leave its starting pose, about 100 units from the trailer, and
    // reach the orbit.
    StepSeconds(5);
    const Vector3 centre = preview->truckCenterTransform->position();
    const Vector3 camera = preview->renderCamera->transform().position();
    // The orbit has a radius of 10 round a point 0.2 above the centre of mass, so the distance is
    // the same whatever the yaw and pitch.
    EXPECT_NEAR(Vector3::Distance(camera, centre + Vector3{0, 0.2f, 0}), 10, 1e-3f) << "on the orbit's sphere";

    preview->Hide();
    EXPECT_FALSE(stage->activeSelf());
}

TEST_F(TrailerPreviewTest, ATrailerWithoutTheKitsComponentLeavesTheOrbitOff) {
    preview->SetRenderForTrailer(mission, image, {}, *Trailer(false));
    EXPECT_FALSE(preview->truckCenterTransform);
    EXPECT_TRUE(log().Contains("has no trailer centre of mass"));
    const Vector3 before = preview->renderCamera->transform().position();
    Step(3);
    // Exact equality is right here: with no centre to circle, the camera must not be touched at
    // all.
    EXPECT_EQ(preview->renderCamera->transform().position(), before);
}

TEST_F(TrailerPreviewTest, OnlyADragThatStaysOnTheLeftHalfTurnsThePitchWithinItsRange) {
    preview->SetRenderForTrailer(mission, image, {}, *Trailer(true));
    const float yaw = preview->xRotate;

    // On a screen 1280 wide the middle is at 640, so this drag is on the right throughout and its
    // axis value of 5 must have no effect.
    Drag({900, 300}, {1000, 300}, 10, {5, 0});
    EXPECT_FLOAT_EQ(preview->xRotate, yaw) << "a drag on the right half";

    // Upward and downward drags far past either end of the pitch range.
    for (const float vertical : {-100.f, 100.f, -7.f, 3.f}) {
        // The pointer stays near the left edge while the vertical axis is held for over 20 frames.
        // At 100 a frame the pitch would run far beyond 0 to 60 unless it were clamped.
        Drag({200, 300}, {210, 300}, 20, {0, vertical});
        EXPECT_GE(preview->yRotate, 0.f) << vertical;
        EXPECT_LE(preview->yRotate, 60.f) << vertical;
    }

    // Across the middle and back: the turn stops at the crossing and does not start again.
    engine::Input::Test::SetAxis("Mouse X", 1);
    // 500 is left of the middle, so this press starts a turn, and the yaw has already grown after
    // the first frame.
    engine::Input::Test::PressPointer({500, 300});
    Step();
    const float afterPress = preview->xRotate;
    EXPECT_GT(afterPress, yaw);
    engine::Input::Test::MovePointer({700, 300});
    Step();
    // Taken after the crossing frame, so only turning that happens later would show as a
    // difference.
    const float crossed = preview->xRotate;
    // 600 and 400 are on the left again, but the button is still held. A drag that has crossed
    // stays ended until a new press.
    for (const float x : {800.f, 600.f, 400.f}) {
        engine::Input::Test::MovePointer({x, 300});
        Step();
    }
    EXPECT_FLOAT_EQ(preview->xRotate, crossed);
    engine::Input::Test::ReleasePointer();
    engine::Input::Test::SetAxis("Mouse X", 0);
    Step();
}

TEST_F(TrailerPreviewTest, DisablingPutsTheCameraBackWhereItStoodWhenEnabled) {
    preview->SetRenderForTrailer(mission, image, {}, *Trailer(true));
    // Recorded on enabling, in the constructor, before the orbit moved the camera.
    const Vector3 start = preview->cameraStartPosition;
    StepSeconds(1);
    // Without a real move first, the check after disabling would pass with nothing put back.
    ASSERT_NE(preview->renderCamera->transform().position(), start);
    preview->setEnabled(false);
    EXPECT_EQ(preview->renderCamera->transform().position(), start);
    EXPECT_NEAR(engine::Quaternion::Angle(preview->renderCamera->transform().rotation(), engine::Quaternion::Euler(20, 0, 0)),
                0, 1e-3f);
    // Enabling records the pose again. It matches the first one only because disabling put the
    // camera back; otherwise the start would become some point on the orbit.
    preview->setEnabled(true);
    EXPECT_EQ(preview->cameraStartPosition, start);
}

TEST_F(TrailerPreviewTest, ASpriteOfAPreviewCopiesEveryPixelAndLeavesTheActiveTextureAsItWas) {
    engine::RenderTexture earlier(64, 64);
    // Some other texture is made active beforehand, because copying pixels may have to switch the
    // active one, and the caller's must be in place again afterwards.
    engine::RenderTexture::setActive(&earlier);
    engine::RenderTexture source(512, 512, 24, "Preview");
    ASSERT_TRUE(source.Create());
    source.Fill(engine::Color{0.2f, 0.4f, 0.6f, 1});

    const Jov::RenderManager::Picture picture = Jov::RenderManager::ConvertToSprite(&source);
    ASSERT_NE(picture.sprite, nullptr);
    EXPECT_EQ(picture.texture->width(), 512);
    EXPECT_EQ(picture.texture->height(), 512);
    // The far corner is compared, where a copy one row or column short would differ. It is checked
    // against the source's own pixel, so rounding when the colour was stored does not matter.
    EXPECT_EQ(picture.texture->GetPixel(511, 511), source.GetPixel(511, 511));
    EXPECT_EQ(picture.sprite->rect().width, 512);
    EXPECT_EQ(picture.sprite->pivot(), (engine::Vector2{0, 0}));
    // A read or write beyond the 512 x 512 area would leave this message, even if the pixels came
    // out right.
    EXPECT_FALSE(log().Contains("out of bounds"));
    EXPECT_EQ(engine::RenderTexture::active(), &earlier);

    // A null source gives a picture without a sprite, so a caller can test for that.
    EXPECT_EQ(Jov::RenderManager::ConvertToSprite(nullptr).sprite, nullptr);
}

}  // namespace
