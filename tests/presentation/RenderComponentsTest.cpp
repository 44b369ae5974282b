/*
 * Checks small rendering components by setting their fields, letting frames pass and reading what
 * they left in the engine. Results are looked for where a component writes them: global shader
 * values, an anchor offset, a command buffer's list of operations, a texture's counters or a
 * renderer's shared material. Components that read their fields on waking are built on an object
 * that is switched off and woken once the fields are set. The fog test needs no frame, because it
 * calls the component's method directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/CustomRenderTexture.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shaders.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CustomRTRainUpdate.h"
#include "presentation/Fog.h"
#include "presentation/FullScreenRender.h"
#include "presentation/GlobalShaderVariables.h"
#include "presentation/Parallax.h"
#include "support/EngineTest.h"

namespace {

using engine::Shaders;
using engine::Vector4;

class RenderComponentsTest : public testing_support::EngineTest {
protected:
    // An object that wakes only when told, so its scene values are set before its creation call.
    engine::GameObject* Asleep(const char* name) {
        engine::GameObject* object = NewObject(name);
        // Switched off before a component is added; SetActive(true) in the test is then the moment
        // they wake.
        object->SetActive(false);
        return object;
    }
};

TEST_F(RenderComponentsTest, GlobalShaderValuesFollowTheCameraJustBeforeItRenders) {
    engine::App::Test::SetScreen(1920, 1080);
    engine::GameObject* tornado = NewObject("Tornado");
    tornado->transform().setPosition({-600, 5, 1200});
    engine::GameObject* object = Asleep("Camera");
    object->Add<engine::Camera>()->fieldOfView = 60;
    object->Add<Jov::GlobalShaderVariables>()->tornadoTrans = &tornado->transform();
    // Position, rotation and field of view are set before the step, so the values checked below
    // are those of the first rendered frame.
    object->transform().SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler({0, 90, 0}));
    object->SetActive(true);
    Step();

    // The shader gets 2 x tan(half the angle), not the angle: for 60 degrees that is 2 x 0.57735 =
    // 1.1547, the height of the view at distance one.
    EXPECT_NEAR(Shaders::GetGlobalFloat("_FieldOfView"), 1.1547f, 1e-4f);
    EXPECT_NEAR(Shaders::GetGlobalFloat("_AspectRatio"), 1920.f / 1080.f, 1e-5f);
    EXPECT_EQ(Shaders::GetGlobalVector("_CamPos"), (Vector4{1, 2, 3, 0}));
    EXPECT_EQ(Shaders::GetGlobalVector("_TornadoPos"), (Vector4{-600, 5, 1200, 0}));
    // A yaw of 90 degrees turns forward from +Z to +X and right from +X to -Z, and leaves up as it
    // was. The rotation goes through a quaternion, so the parts are compared with a tolerance.
    const struct {
        const char* name;
        engine::Vector3 expected;
    } directions[] = {{"_CamForward", {1, 0, 0}}, {"_CamRight", {0, 0, -1}}, {"_CamUp", {0, 1, 0}}};
    for (const auto& direction : directions) {
        const Vector4 v = Shaders::GetGlobalVector(direction.name);
        EXPECT_NEAR(v.x, direction.expected.x, 1e-5f) << direction.name;
        EXPECT_NEAR(v.y, direction.expected.y, 1e-5f) << direction.name;
        EXPECT_NEAR(v.z, direction.expected.z, 1e-5f) << direction.name;
        EXPECT_EQ(v.w, 0) << direction.name;
    }

    // Moving the camera alone must leave the global value at the old position; the step below
    // renders and brings it up to date.
    object->transform().setPosition({7, 8, 9});
    EXPECT_EQ(Shaders::GetGlobalVector("_CamPos"), (Vector4{1, 2, 3, 0})) << "only when the camera renders";
    Step();
    EXPECT_EQ(Shaders::GetGlobalVector("_CamPos"), (Vector4{7, 8, 9, 0}));
}

// The rate is rounded (halves to even) and then scaled: 1.5 x 3 moves 6, not round(4.5) = 4.
TEST_F(RenderComponentsTest, ParallaxMovesByTheModifierTimesTheRoundedRateEachFrame) {
    // Among the rows, 2.5 goes to 2 but 3.5 to 4, and -2.5 to -2. A rate of 0.5 with modifier 3
    // stays at 0, where rounding the product 1.5 would have moved it by 2.
    const struct {
        float rate;
        float modifier;
        float perFrame;
    } rows[] = {{2.5f, 1, 2}, {3.5f, 1, 4}, {-2.5f, 1, -2}, {0.4f, 1, 0}, {1.5f, 3, 6},
                {2.5f, 3, 6}, {0.5f, 3, 0}, {2, 0.5f, 1}};
    for (const auto& row : rows) {
        engine::GameObject* element = NewObject("Layer");
        auto* rect = element->Add<engine::RectTransform>();
        element->Add<Jov::Parallax>()->shifmodofier = row.modifier;
        // The turn rate about the Y axis is what shifts the layer along X; the check on y below
        // shows that nothing moves vertically.
        engine::Input::Test::SetGyroRate({0, row.rate, 0});
        Step();  // starts: the gyroscope is switched on from here
        EXPECT_TRUE(engine::Input::gyroEnabled());
        // Read after the starting step, so that whatever that frame did to the offset is left out
        // of the measurement.
        const float before = rect->anchorOffset().x;
        // Three frames must give three times the movement of one, with no scaling by frame time.
        Step(3);
        EXPECT_FLOAT_EQ(rect->anchorOffset().x - before, 3 * row.perFrame) << row.rate << " x " << row.modifier;
        EXPECT_FLOAT_EQ(rect->anchorOffset().y, 0);
        // Destroy is followed by a step so that this layer is gone before the next row sets its
        // own rate.
        engine::World::Destroy(element);
        Step();
    }
}

TEST_F(RenderComponentsTest, FullScreenRenderDrawsALowResolutionPictureBeforeTheOpaquePass) {
    engine::Material lowRes("low_res");
    engine::GameObject* object = Asleep("Camera");
    auto* camera = object->Add<engine::Camera>();
    auto* render = object->Add<Jov::FullScreenRender>();
    render->material = &lowRes;
    render->width = 160;
    render->height = 90;
    // The buffer is checked straight after this, with no step between, so the material and size
    // have to be set before waking.
    object->SetActive(true);

    ASSERT_NE(render->commandBuffer(), nullptr);
    // The accessor returns a const pointer while the camera lists plain ones, hence the cast.
    // Comparing the whole list also shows that the buffer was attached once.
    EXPECT_EQ(camera->CommandBuffers(engine::CameraEvent::BeforeForwardOpaque),
              (std::vector<engine::CommandBuffer*>{const_cast<engine::CommandBuffer*>(render->commandBuffer())}));
    using Kind = engine::CommandBuffer::Kind;
    const auto& ops = render->commandBuffer()->operations();
    // An assertion that stops the test, because the lines below index four entries.
    ASSERT_EQ(ops.size(), 4u);
    // Order matters in the list: the 160 x 90 target is obtained first, drawn into with the
    // material, copied to the camera's target without one, and released last, when nothing reads
    // it any more.
    EXPECT_EQ(ops[0].kind, Kind::GetTemporaryTarget);
    EXPECT_EQ(ops[0].target, "_LowResRenderTarget");
    EXPECT_EQ(ops[0].width, 160);
    EXPECT_EQ(ops[0].height, 90);
    EXPECT_EQ(ops[0].depthBits, 0);
    EXPECT_EQ(ops[0].filter, engine::FilterMode::Trilinear);
    EXPECT_EQ(ops[0].format, engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(ops[1].kind, Kind::Blit);
    EXPECT_EQ(ops[1].source, "_LowResRenderTarget");
    EXPECT_EQ(ops[1].target, "_LowResRenderTarget");
    EXPECT_EQ(ops[1].material.get(), &lowRes);
    EXPECT_EQ(ops[2].kind, Kind::Blit);
    EXPECT_EQ(ops[2].source, "_LowResRenderTarget");
    EXPECT_EQ(ops[2].target, engine::CommandBuffer::kCameraTarget);
    EXPECT_EQ(ops[2].material.get(), nullptr);
    EXPECT_EQ(ops[3].kind, Kind::ReleaseTemporaryTarget);
    EXPECT_EQ(ops[3].target, "_LowResRenderTarget");

    Step(2);
    // The buffer was filled once on waking and is run again by the camera, once in each of the two
    // frames.
    EXPECT_EQ(render->commandBuffer()->ExecutionCount(), 2);

    auto* without = NewObject("NoCamera")->Add<Jov::FullScreenRender>();
    EXPECT_EQ(without->commandBuffer(), nullptr) << "nothing to attach to";
}

TEST_F(RenderComponentsTest, RainRipplesStartOnceAndStepTheirCountEveryFrame) {
    engine::CustomRenderTexture ripples(64, 64, "rain");
    engine::GameObject* object = Asleep("Rain");
    auto* rain = object->Add<Jov::CustomRTRainUpdate>();
    rain->RainCustomRT = &ripples;
    rain->UpdateCount = 3;
    object->SetActive(true);
    // Initialised on waking, before a frame has passed; the same count after five steps shows that
    // it is not repeated.
    EXPECT_EQ(ripples.InitializeCount(), 1);
    Step(5);
    EXPECT_EQ(ripples.InitializeCount(), 1);
    // 3 updates a frame over 5 frames make 15.
    EXPECT_EQ(ripples.UpdateCount(), 15);

    NewObject("NoTexture")->Add<Jov::CustomRTRainUpdate>();
    Step();  // a missing texture is passed over
}

TEST_F(RenderComponentsTest, FogGivesItsMaterialToEveryRendererBelowIt) {
    engine::Material fogMat("Fog_Rain");
    engine::Material old("Fog_Sunny");
    engine::GameObject* volume = NewObject("FogVolume");
    auto* fog = volume->Add<Jov::Fog>();
    fog->FogMat = &fogMat;
    // The volume's own renderer is in the list, so the search has to begin at the object itself
    // and not at its children.
    std::vector<engine::Renderer*> renderers{volume->Add<engine::MeshRenderer>()};
    engine::GameObject* layer = engine::GameObject::Create("Layer", volume);
    renderers.push_back(layer->Add<engine::MeshRenderer>());
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", layer);
    renderers.push_back(hidden->Add<engine::MeshRenderer>());
    // Switched off two levels down: an inactive object must get the material as well, or it would
    // appear with the old one when shown.
    hidden->SetActive(false);
    // All start with the other material, so a renderer that was passed over shows up in the check.
    for (engine::Renderer* renderer : renderers) renderer->SetSharedMaterial(&old);
    // Outside the volume's hierarchy, as a check that the change stays below the fog object.
    engine::MeshRenderer* outside = NewObject("Road")->Add<engine::MeshRenderer>();
    outside->SetSharedMaterial(&old);

    fog->SetMat();
    for (engine::Renderer* renderer : renderers) EXPECT_EQ(renderer->SharedMaterial(), &fogMat) << renderer->name();
    EXPECT_EQ(outside->SharedMaterial(), &old);
}

}  // namespace
