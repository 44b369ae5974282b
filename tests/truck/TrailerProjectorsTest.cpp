/*
 * Checks how TrailerProjectors changes the material of the projector on its own object. One part
 * is a routine that swaps the shadow texture as time passes, the other is a set of direct calls
 * for the falloff texture and the intensity. The projector points at the fixture's own material,
 * so the results are read straight from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/resources/Texture.h"
#include "support/EngineTest.h"
#include "truck/TrailerProjectors.h"

namespace {

using Jov::TrailerProjectors;

class TrailerProjectorsTest : public testing_support::EngineTest {
protected:
    TrailerProjectorsTest() {
        engine::GameObject* object = NewObject("Patch");
        object->Add<engine::Projector>()->material = &material;
        projectors = object->Add<TrailerProjectors>();
        for (const char* name : {"A", "B", "C"}) {
            textures.push_back(std::make_unique<engine::Texture>(name, 4, 4));
            projectors->ProjectorTextures.push_back(textures.back().get());
        }
        Step();
    }
    engine::Texture* Shown() const { return material.GetTexture(TrailerProjectors::kShadowTexture); }

    engine::Material material{"PatchMat"};
    std::vector<std::unique_ptr<engine::Texture>> textures;
    TrailerProjectors* projectors = nullptr;
};

TEST_F(TrailerProjectorsTest, TheTextureCycleStepsEveryTwelveHundredthsAndStartsOver) {
    projectors->StartRoutine(projectors->ChangeProjector());
    // The first sample is taken before any time is stepped, so starting the routine must already
    // show A. Three waits then give B, C and A again.
    std::vector<engine::Texture*> seen{Shown()};
    for (int i = 0; i < 3; ++i) {
        StepSeconds(TrailerProjectors::kTextureSeconds);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<engine::Texture*>{textures[0].get(), textures[1].get(), textures[2].get(),
                                                   textures[0].get()}));

    // The first routine is stopped before its list is emptied, so the new handle is the only one
    // that meets the empty list.
    projectors->StopAllRoutines();
    projectors->ProjectorTextures.clear();
    auto handle = projectors->StartRoutine(projectors->ChangeProjector());
    Step();
    EXPECT_FALSE(handle.IsRunning()) << "nothing to show ends the cycle instead of spinning";
}

TEST_F(TrailerProjectorsTest, TheGlowAndIntensityOperationsSetThePatchMaterial) {
    engine::Texture glow{"Glow", 4, 4};
    projectors->Glow = &glow;
    projectors->Inside();
    EXPECT_EQ(material.GetTexture(TrailerProjectors::kFalloffTexture), &glow);
    projectors->Intensity(0.7f);
    EXPECT_FLOAT_EQ(material.GetFloat(TrailerProjectors::kIntensity), 0.7f);
    // Despite its name this sets the value and doesn't subtract: 0.7 becomes 0.2, not 0.5.
    projectors->IntensityDec(0.2f);
    EXPECT_FLOAT_EQ(material.GetFloat(TrailerProjectors::kIntensity), 0.2f);
    // This call leaves the intensity alone, whatever its argument of 1 suggests.
    projectors->IntensityBack(1);
    EXPECT_FLOAT_EQ(material.GetFloat(TrailerProjectors::kIntensity), 0.2f);
}

}  // namespace
