#include "content/Content.h"
#include "engine/GameObject.h"
#include "platform/postfx/AmbientOcclusion.h"
#include "platform/postfx/PostEffect.h"
#include "support/EngineTest.h"

namespace {

class PostProcessingPresetsTest : public testing_support::EngineTest {
protected:
    PostProcessingPresetsTest() { content::RegisterAll(); }
};

// The camera code asks for these by name: each must be there, for the effect that asks.
TEST_F(PostProcessingPresetsTest, EveryPresetTheCamerasAskForIsInTheResourceFolder) {
    engine::GameObject* camera = NewObject("MainCamera");
    auto* effect = camera->Add<platform::postfx::PostEffect>();
    auto* occlusion = camera->Add<platform::postfx::AmbientOcclusion>();
    for (const char* name : {"MainCameraBeautify", "UICameraBeautify"}) EXPECT_TRUE(effect->ApplyPreset(name)) << name;
    for (const char* name : {"MainCameraHBAO", "MainCameraHBAOInterior"})
        EXPECT_TRUE(occlusion->ApplyPreset(name)) << name;
}

}  // namespace
