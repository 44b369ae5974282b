/*
 * Checks cameras together with the render targets, scripts and command buffers attached to them.
 * Each test makes its cameras through the fixture, then either calls Render by hand or advances
 * frames with Step, and reads the outcome from counters on the camera, target, buffer or
 * publisher. Some state is global: layer names, the _CamPos shader vector and the camera tagged as
 * main. A check of a default, such as _CamPos reading zero, therefore has to come before the first
 * frame that writes it.
 */
#include <memory>
#include <string>

#include "engine/App.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/CustomRenderTexture.h"
#include "engine/rendering/IPreRenderHandler.h"
#include "engine/rendering/Shaders.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::RenderTexture;
using engine::Vector3;

class CameraTest : public testing_support::EngineTest {
protected:
    // Each call puts the camera on a new object, so the cameras of one test can be tagged,
    // disabled or destroyed independently.
    Camera* NewCamera(const std::string& name = "camera") { return NewObject(name)->Add<Camera>(); }
};

// Writes a shader value from its camera's position just before the camera renders.
class CameraPositionPublisher : public engine::Component, public engine::IPreRenderHandler {
public:
    int calls = 0;
    void OnPreRender() override {
        ++calls;
        // The position goes out with w = 0: a camera at (4, 5, 6) publishes (4, 5, 6, 0), which
        // the test compares exactly.
        engine::Shaders::SetGlobalVector("_CamPos", engine::Vector4::FromVector3(transform().position()));
    }
};

TEST_F(CameraTest, TargetTextureTakesItsSizeOnlyBeforeCreation) {
    RenderTexture target(256, 256, 24, "preview");
    // One zero or negative side is enough for a refusal, and the valid side of the pair must not
    // be taken over either.
    const struct {
        int width;
        int height;
    } refused[] = {{0, 128}, {128, 0}, {-1, 128}, {128, -512}};
    for (const auto& size : refused) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // Cleared for each case, so that a count of 1 means this refusal alone logged one error.
        log().Clear();
        EXPECT_FALSE(target.SetSize(size.width, size.height));
        EXPECT_EQ(target.width(), 256);
        EXPECT_EQ(target.height(), 256);
        EXPECT_EQ(log().Count("is refused", engine::LogType::Error), 1);
    }

    ASSERT_TRUE(target.SetSize(512, 128));
    Camera* camera = NewCamera();
    camera->targetTexture = &target;
    EXPECT_EQ(camera->pixelWidth(), 512);
    // 512 / 128 = 4: with a target set, the aspect follows the texture and not the screen.
    EXPECT_FLOAT_EQ(camera->aspect(), 4.0f);

    ASSERT_TRUE(target.Create());
    // 64 x 64 has two positive sides, so only the earlier Create can be the reason for this
    // refusal.
    EXPECT_FALSE(target.SetSize(64, 64)) << "a created texture keeps its size";
    EXPECT_EQ(target.width(), 512);
}

TEST_F(CameraTest, CullingMaskFromLayerNamesHoldsExactlyThoseLayers) {
    engine::Layers::SetName(21, "Truck_Interiors");
    Camera* camera = NewCamera();
    // The name for layer 21 has to be set before this lookup. The unknown name must add no layer,
    // and Water is expected at layer 4.
    camera->cullingMask = engine::LayerMask::FromNames({"Truck_Interiors", "Water", "NoSuchLayer"});
    for (int layer = 0; layer < engine::Layers::kCount; ++layer)
        EXPECT_EQ(camera->cullingMask.Contains(layer), layer == 21 || layer == 4)
            << "layer " << layer;

    const engine::LayerMask allBut = engine::LayerMask::AllBut({"Truck_Interiors"});
    EXPECT_FALSE(allBut.Contains(21));
    // Layer 31 gets no name in this test, yet it must be in the mask: AllBut starts from all
    // layers, not only from the named ones.
    EXPECT_TRUE(allBut.Contains(31));
}

TEST_F(CameraTest, RenderIsCountedAndMarksItsTarget) {
    RenderTexture target(128, 128, 24, "snapshot");
    Camera* camera = NewCamera();
    camera->setEnabled(false);  // previews render by hand only
    camera->targetTexture = &target;

    // A call by hand renders although the camera is disabled, and nothing has created the target
    // beforehand.
    camera->Render();
    camera->Render();
    EXPECT_EQ(camera->RenderCount(), 2);
    EXPECT_TRUE(target.IsCreated()) << "rendering creates the target";
    EXPECT_EQ(target.RenderCount(), 2);
    Step(3);
    EXPECT_EQ(target.RenderCount(), 2) << "a disabled camera does not render by itself";
}

TEST_F(CameraTest, ScreenCentreRayRunsAlongTheForwardAxis) {
    // The centre of this texture is (256, 128); the screen cases use (960, 540), half of 1920 x
    // 1080.
    RenderTexture small(512, 256);
    const struct {
        const char* name;
        bool orthographic;
        RenderTexture* target;
        Vector3 centre;
    } cases[] = {
        {"perspective on the screen", false, nullptr, {960, 540, 0}},
        {"orthographic on the screen", true, nullptr, {960, 540, 0}},
        {"perspective into a texture", false, &small, {256, 128, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = NewCamera(c.name);
        camera->orthographic = c.orthographic;
        camera->targetTexture = c.target;
        camera->transform().SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler({20, 90, 0}));
        const Vector3 forward = camera->transform().forward();

        const engine::Ray ray = camera->ScreenPointToRay(c.centre);
        EXPECT_TRUE(Vector3::Distance(ray.direction, forward) < 1e-5f);
        // The ray starts on the near plane and not at the camera itself, in orthographic view too.
        EXPECT_TRUE(Vector3::Distance(ray.origin, Vector3{1, 2, 3} + forward * camera->nearClipPlane) < 1e-4f);

        // A point seen off-centre comes back to the same place.
        const Vector3 seen = camera->ScreenToWorldPoint({c.centre.x * 0.5f, c.centre.y * 1.5f, 10});
        // z carries the distance from the camera through both conversions. On the screen the point
        // is (480, 810, 10), and all three numbers must come back.
        const Vector3 screen = camera->WorldToScreenPoint(seen);
        EXPECT_NEAR(screen.x, c.centre.x * 0.5f, 1e-2f);
        EXPECT_NEAR(screen.y, c.centre.y * 1.5f, 1e-2f);
        EXPECT_NEAR(screen.z, 10, 1e-3f);
    }
}

TEST_F(CameraTest, MainIsTheCameraContentMarkedMainAndNoneOnceDestroyed) {
    // This camera is enabled and created first but has no tag, so Main cannot pass by returning
    // just the first camera it meets.
    NewCamera("minimap");
    Camera* main = NewCamera("player");
    main->gameObject().setTag(Camera::kMainCameraTag);
    EXPECT_EQ(engine::Cameras::Main(), main);

    main->setEnabled(false);
    EXPECT_EQ(engine::Cameras::Main(), nullptr) << "only an enabled camera is the main one";
    main->setEnabled(true);

    engine::World::Destroy(&main->gameObject());
    // Destroy is followed by a frame so that the removal has been carried out before Main is asked
    // again.
    Step();
    EXPECT_EQ(engine::Cameras::Main(), nullptr);
}

TEST_F(CameraTest, EachFrameEnabledCamerasRunPreRenderCallsAndCommandBuffers) {
    Camera* camera = NewCamera();
    camera->transform().setPosition({4, 5, 6});
    auto* publisher = camera->gameObject().Add<CameraPositionPublisher>();
    Camera* off = NewCamera("off");
    auto* offPublisher = off->gameObject().Add<CameraPositionPublisher>();
    // Only the camera is disabled. Its publisher stays enabled, so zero calls must come from the
    // camera's state.
    off->setEnabled(false);

    engine::Material lowRes("low_res");
    engine::CommandBuffer buffer("full screen");
    // Four operations are recorded in this order: get, blit with the material, blit to the camera,
    // release. Index 1 below is therefore the blit that carries lowRes.
    buffer.GetTemporaryTarget("_LowResRenderTarget", 100, 100);
    buffer.Blit("_LowResRenderTarget", "_LowResRenderTarget", &lowRes);
    buffer.Blit("_LowResRenderTarget", engine::CommandBuffer::kCameraTarget);
    buffer.ReleaseTemporaryTarget("_LowResRenderTarget");
    camera->AddCommandBuffer(engine::CameraEvent::BeforeForwardOpaque, &buffer);
    engine::CommandBuffer unused;
    off->AddCommandBuffer(engine::CameraEvent::BeforeForwardOpaque, &unused);

    EXPECT_EQ(engine::Shaders::GetGlobalVector("_CamPos"), engine::Vector4::zero()) << "unset reads zero";
    Step(3);
    EXPECT_EQ(publisher->calls, 3);
    EXPECT_EQ(offPublisher->calls, 0);
    EXPECT_EQ(engine::Shaders::GetGlobalVector("_CamPos"), (engine::Vector4{4, 5, 6, 0}));
    EXPECT_EQ(buffer.ExecutionCount(), 3);
    EXPECT_EQ(unused.ExecutionCount(), 0);
    ASSERT_EQ(buffer.operations().size(), 4u);
    EXPECT_EQ(buffer.operations()[1].material.get(), &lowRes);

    // The camera stays enabled for the fourth frame, so both counters can stay at 3 only through
    // the disabled publisher and the removed buffer. Removal names the same event as the adding
    // did.
    publisher->setEnabled(false);
    camera->RemoveCommandBuffer(engine::CameraEvent::BeforeForwardOpaque, &buffer);
    Step();
    EXPECT_EQ(publisher->calls, 3);
    EXPECT_EQ(buffer.ExecutionCount(), 3);
}

TEST_F(CameraTest, CustomTextureRunsTheUpdatesAskedOfItEachFrame) {
    engine::CustomRenderTexture ripples(64, 64, "rain");
    // Initialization takes effect at once, without a Step, unlike the updates requested below.
    ripples.Initialize();
    EXPECT_TRUE(ripples.IsCreated());
    EXPECT_EQ(ripples.InitializeCount(), 1);

    ripples.Update(4);
    EXPECT_EQ(ripples.UpdateCount(), 0) << "updates run in the render stage";
    Step();
    EXPECT_EQ(ripples.UpdateCount(), 4);
    Step();
    EXPECT_EQ(ripples.UpdateCount(), 4) << "only what was asked";
}

}  // namespace
