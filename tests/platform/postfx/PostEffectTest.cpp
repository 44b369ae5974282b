/*
 * Checks that post effects take their values from named presets. The fixture registers one preset
 * for each of two effect kinds and puts both effects on a camera object. Applying a preset looks
 * it up by name and kind, copies its values into the effect and remembers the name. If the lookup
 * fails, the effect keeps what it had and one warning is logged.
 */
#include <memory>
#include <string>

#include "engine/resources/BuiltIn.h"
#include "platform/postfx/AmbientOcclusion.h"
#include "platform/postfx/PostEffect.h"
#include "platform/postfx/Preset.h"
#include "support/EngineTest.h"

namespace {

using platform::postfx::AmbientOcclusion;
using platform::postfx::AmbientOcclusionSettings;
using platform::postfx::PostEffect;
using platform::postfx::PostEffectSettings;

constexpr PostEffectSettings kBeautify{.contrast = 1.2f,
                                       .saturation = 0.7f,
                                       .bloom = true,
                                       .bloomThreshold = 0.4f,
                                       .bloomIntensity = 2,
                                       .depthOfField = true,
                                       .focusDistance = 8};

class PostEffectTest : public testing_support::EngineTest {
protected:
    PostEffectTest() {
        // Registers a factory under the preset's name and type. The type matters as much as the
        // name: a preset made for one effect is not found by the other.
        engine::BuiltIn::Register<platform::postfx::Preset<PostEffectSettings>>("MainCameraBeautify", [] {
            return std::make_unique<platform::postfx::Preset<PostEffectSettings>>("MainCameraBeautify", kBeautify);
        });
        engine::BuiltIn::Register<platform::postfx::Preset<AmbientOcclusionSettings>>("MainCameraHBAOInterior", [] {
            return std::make_unique<platform::postfx::Preset<AmbientOcclusionSettings>>(
                "MainCameraHBAOInterior", AmbientOcclusionSettings{.intensity = 0.5f, .radius = 0.25f});
        });
        engine::GameObject* camera = NewObject("MainCamera");
        effect = camera->Add<PostEffect>();
        occlusion = camera->Add<AmbientOcclusion>();
    }

    // Compares floats exactly, because applying a preset copies the values without any arithmetic.
    // A field added to the settings needs its own line here, or it goes unchecked.
    static void ExpectValues(const PostEffect& effect, const PostEffectSettings& values) {
        EXPECT_EQ(effect.contrast, values.contrast);
        EXPECT_EQ(effect.saturation, values.saturation);
        EXPECT_EQ(effect.bloom, values.bloom);
        EXPECT_EQ(effect.bloomThreshold, values.bloomThreshold);
        EXPECT_EQ(effect.bloomIntensity, values.bloomIntensity);
        EXPECT_EQ(effect.depthOfField, values.depthOfField);
        EXPECT_EQ(effect.focusDistance, values.focusDistance);
    }

    // Both components belong to the camera object, so the fixture does not delete them.
    PostEffect* effect = nullptr;
    AmbientOcclusion* occlusion = nullptr;
};

TEST_F(PostEffectTest, APresetOfTheResourceFolderSetsItsValues) {
    EXPECT_TRUE(effect->ApplyPreset("MainCameraBeautify"));
    ExpectValues(*effect, kBeautify);
    EXPECT_EQ(effect->lastPreset(), "MainCameraBeautify");

    EXPECT_TRUE(occlusion->ApplyPreset("MainCameraHBAOInterior"));
    EXPECT_EQ(occlusion->intensity, 0.5f);
    EXPECT_EQ(occlusion->radius, 0.25f);
    EXPECT_EQ(occlusion->lastPreset(), "MainCameraHBAOInterior");
    EXPECT_EQ(log().Count("ApplyPreset", engine::LogType::Warning), 0);
}

TEST_F(PostEffectTest, AnUnknownPresetChangesNothingAndWarnsOnce) {
    effect->ApplyPreset("MainCameraBeautify");
    // The value 0.9 differs from the preset's 1.2, so a failed call that applied the previous
    // preset again would be noticed, as would one that reset the contrast to 1.2.
    effect->contrast = 0.9f;  // a value set by hand since
    // A name the folder lacks, and one it holds for another kind of effect.
    for (const char* name : {"MainCameraBeautifyy", "MainCameraHBAOInterior"}) {
        // Clearing the log in each round makes the count of one cover this call alone.
        log().Clear();
        EXPECT_FALSE(effect->ApplyPreset(name)) << name;
        EXPECT_EQ(effect->contrast, 0.9f) << name;
        EXPECT_EQ(effect->saturation, kBeautify.saturation) << name;
        EXPECT_EQ(effect->lastPreset(), "MainCameraBeautify") << name;
        EXPECT_EQ(log().Count(name, engine::LogType::Warning), 1) << name;
    }
    log().Clear();
    EXPECT_FALSE(occlusion->ApplyPreset("MainCameraBeautify"));
    // No preset was ever applied to this effect, so it must still have its default intensity and
    // no remembered name.
    EXPECT_EQ(occlusion->intensity, AmbientOcclusionSettings{}.intensity);
    EXPECT_EQ(occlusion->lastPreset(), "");
    EXPECT_EQ(log().Count("MainCameraBeautify", engine::LogType::Warning), 1);
}

}  // namespace
