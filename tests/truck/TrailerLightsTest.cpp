/*
 * Drives a trailer's brake, reverse and signal lamps through the UIGamePlay events and reads the
 * outcome from lamp objects, materials and the tween system. The fixture builds a complete trailer
 * and steps once, so the lights component has started before the first event. A signal event
 * switches lamp objects on or off and starts or restarts a side's tweens, which then move on with
 * the stepped time. The number of live tweens is taken over the whole tween system, so tests that
 * compare it depend on nothing else tweening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Projector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/EngineTest.h"
#include "truck/TrailerLights.h"
#include "truck/TrailerTruck.h"

namespace {

using engine::Color;
using engine::GameObject;
using Jov::TrailerLights;
using Signal = Jov::LightsController::SignalLightStatus;
using Reverse = Jov::LightsController::ReverseLightStatus;
namespace UIGamePlay = Jov::Events::UIGamePlay;

// Red starts at 1 and rises to 2.5 at the top of the pulse, so the red channel is the one the
// tests watch.
constexpr Color kOrange{1, 0.5f, 0, 1};

// The predicate accepts every tween, so this counts all live ones in the current system and not
// just the trailer's. A second set made by mistake shows up here even if the component has lost
// track of the first.
int LiveTweens() {
    return static_cast<int>(engine::TweenSystem::Current().LiveWhere([](const auto&) { return true; }).size());
}

// A trailer with brake and reverse lamps and two signal sides, each with one lamp renderer, the pulsing lamp
// and a light patch. The shared materials belong to the fixture, so they outlive the trailer.
class TrailerLightsTest : public testing_support::EngineTest {
protected:
    TrailerLightsTest() {
        trailer = NewObject("Trailer");
        trailer->Add<Jov::TrailerTruck>();
        lights = trailer->Add<TrailerLights>();
        lights->brakeLights = Lamp("BrakeLights");
        lights->reverseLights = Lamp("ReverseLights");
        BuildSide("Left", lights->leftSignalLight, lights->leftSignalMeshRenderers, lights->leftSignalProjector,
                  lights->leftSignal);
        BuildSide("Right", lights->rightSignalLight, lights->rightSignalMeshRenderers, lights->rightSignalProjector,
                  lights->rightSignal);
        // The component reads its original signal colour as it starts, so the bulbs must have
        // their emission colour before this frame.
        Step();
    }

    // Lamps start switched off, so a lit one is the result of an event or of a test that set it by
    // hand.
    GameObject* Lamp(const std::string& name) {
        GameObject* lamp = GameObject::Create(name, trailer);
        lamp->SetActive(false);
        return lamp;
    }

    // Each material has its own heap allocation, so the returned pointer stays valid when the
    // vector grows.
    engine::Material* Shared(const std::string& name) {
        materials_.push_back(std::make_unique<engine::Material>(name));
        return materials_.back().get();
    }

    // Fills in the fields of one side through references, so left and right are built alike. The
    // bulb goes into the renderer list, the glass is the single pulsing lamp and the patch is the
    // projector.
    void BuildSide(const std::string& side, engine::Ref<GameObject>& lamp,
                   std::vector<engine::Ref<engine::MeshRenderer>>& renderers, engine::Ref<engine::Projector>& patch,
                   engine::Ref<engine::MeshRenderer>& pulsing) {
        lamp = Lamp(side + "Signal");
        auto* bulb = GameObject::Create(side + "Bulb", trailer)->Add<engine::MeshRenderer>();
        engine::Material* bulbMaterial = Shared(side + "BulbMat");
        bulbMaterial->SetColor(TrailerLights::kEmissionColor, kOrange);
        bulb->SetSharedMaterial(bulbMaterial);
        renderers.push_back(bulb);
        pulsing = GameObject::Create(side + "Glass", trailer)->Add<engine::MeshRenderer>();
        pulsing->SetSharedMaterial(Shared(side + "GlassMat"));
        patch = GameObject::Create(side + "Patch", trailer)->Add<engine::Projector>();
        engine::Material* patchMaterial = Shared(side + "PatchMat");
        // The patch starts fully opaque, so an alpha of 0 right after a signal shows that the
        // pulse has reset it.
        patchMaterial->setColor({1, 0.6f, 0, 1});
        patch->material = patchMaterial;
    }

    Color Emission(bool left) const {
        auto& renderer = left ? lights->leftSignalMeshRenderers[0] : lights->rightSignalMeshRenderers[0];
        // Reads the renderer's own material and not the shared one that the fixture coloured.
        return renderer->OwnMaterial()->GetColor(TrailerLights::kEmissionColor);
    }
    bool Shown(const engine::Ref<GameObject>& lamp) const { return lamp->activeSelf(); }
    static bool Pulsing(const TrailerLights::SignalTweens& tweens) {
        // Without this line a side that never had tweens would pass the loop untouched and count
        // as pulsing.
        if (tweens.empty()) return false;
        for (const auto& tween : tweens)
            if (!tween.IsPlaying()) return false;
        return true;
    }

    GameObject* trailer = nullptr;
    TrailerLights* lights = nullptr;

private:
    std::vector<std::unique_ptr<engine::Material>> materials_;
};

TEST_F(TrailerLightsTest, TheHazardButtonLightsBothSidesAndTheTrucksSignalStatesDecideAfterwards) {
    EXPECT_EQ(lights->signalsOriginalColor, kOrange) << "read from the first left lamp as the trailer starts";

    // The argument runs against the event's name: false lights both sides, and true, further down,
    // puts them out.
    UIGamePlay::SignalHazardOnOff.Call(false);
    EXPECT_TRUE(Shown(lights->leftSignalLight));
    EXPECT_TRUE(Shown(lights->rightSignalLight));
    EXPECT_TRUE(lights->isLeftSignalActive && lights->isRightSignalActive);
    // Three tweens a side: the lamp renderer's emission, the lamp's fade and the patch.
    EXPECT_EQ(lights->leftSignalTweens().size(), 3u);
    EXPECT_TRUE(Pulsing(lights->leftSignalTweens()) && Pulsing(lights->rightSignalTweens()));
    EXPECT_EQ(lights->leftSignalProjector->material->color().a, 0) << "the patch starts dark";

    // A moment inside the pulse: red has left 1 on its way to 2.5, and the patch has some light
    // but no more than its peak.
    StepSeconds(0.15);
    EXPECT_GT(Emission(true).r, kOrange.r) << "the lamp brightens towards 2.5 times its colour";
    EXPECT_GT(lights->leftSignalProjector->material->color().a, 0);
    EXPECT_LE(lights->leftSignalProjector->material->color().a, TrailerLights::kProjectorPeakAlpha);

    UIGamePlay::ChangedSignalLightStatus.Call(Signal::on);
    EXPECT_TRUE(Shown(lights->leftSignalLight) && Shown(lights->rightSignalLight)) << "on leaves the lamps be";

    UIGamePlay::ChangedSignalLightStatus.Call(Signal::off);
    EXPECT_FALSE(Shown(lights->leftSignalLight));
    EXPECT_FALSE(Shown(lights->rightSignalLight));

    // Lit again first, so that the call with true has lamps to put out.
    UIGamePlay::SignalHazardOnOff.Call(false);
    UIGamePlay::SignalHazardOnOff.Call(true);
    EXPECT_FALSE(Shown(lights->leftSignalLight) || Shown(lights->rightSignalLight));
}

// One signal status and the side it must light: left is true for the left lamp and false for the
// right one. The other side is expected dark.
struct SideCase {
    Signal status;
    bool left;
};

class TrailerSignalSideTest : public TrailerLightsTest, public testing::WithParamInterface<SideCase> {};

TEST_P(TrailerSignalSideTest, OneSideLightsAndPulsesAndTheOtherGoesDark) {
    const SideCase side = GetParam();
    // Both lamps lit first, so the test shows the other side being put out.
    lights->leftSignalLight->SetActive(true);
    lights->rightSignalLight->SetActive(true);
    UIGamePlay::ChangedSignalLightStatus.Call(side.status);
    EXPECT_EQ(Shown(lights->leftSignalLight), side.left);
    EXPECT_EQ(Shown(lights->rightSignalLight), !side.left);
    // The pulse has to follow the lamp. A dark side whose tweens kept playing would fail here
    // although its lamp object is off.
    EXPECT_EQ(Pulsing(lights->leftSignalTweens()), side.left);
    EXPECT_EQ(Pulsing(lights->rightSignalTweens()), !side.left);
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, TrailerSignalSideTest,
                         testing::Values(SideCase{Signal::left, true}, SideCase{Signal::right, false}));

TEST_F(TrailerLightsTest, ASecondSignalOfASideRestartsItsPulseAndAKilledPulseIsMadeAgain) {
    UIGamePlay::ChangedSignalLightStatus.Call(Signal::left);
    // The baseline after one signal. Both later counts must come back to exactly this number.
    const int live = LiveTweens();
    StepSeconds(0.2);
    // Makes sure the pulse is well under way, since a lamp still at its start colour would make
    // the check for a return to the start meaningless.
    ASSERT_GT(Emission(true).r, 1.5f);

    UIGamePlay::ChangedSignalLightStatus.Call(Signal::left);
    EXPECT_EQ(LiveTweens(), live) << "the running tweens are restarted, no second set is made";
    EXPECT_EQ(Emission(true), kOrange) << "back at its start";
    EXPECT_EQ(lights->leftSignalProjector->material->color().a, 0);

    // A scene switch kills every tween; the next signal must still pulse.
    engine::Tween::KillAll();
    // The tween handles that the component still holds are dead now, so restarting them would do
    // nothing. It has to make a new set, and the equal count shows that it makes no more than one.
    UIGamePlay::ChangedSignalLightStatus.Call(Signal::left);
    EXPECT_TRUE(Pulsing(lights->leftSignalTweens()));
    EXPECT_EQ(LiveTweens(), live);
}

TEST_F(TrailerLightsTest, TheBrakePedalAndTheTrailerReverseStateSwitchTheirLamps) {
    UIGamePlay::BrakeDown.Call();
    EXPECT_TRUE(Shown(lights->brakeLights));
    UIGamePlay::BrakeUp.Call();
    EXPECT_FALSE(Shown(lights->brakeLights));

    UIGamePlay::TrailerReverseOnOffLight.Call(Reverse::reverseLight);
    EXPECT_TRUE(Shown(lights->reverseLights));
    UIGamePlay::TrailerReverseOnOffLight.Call(Reverse::offLight);
    EXPECT_FALSE(Shown(lights->reverseLights));
    // From here the component is called directly, without the event. Reverse() lights the lamp, a
    // direction of 1 leaves it lit and a direction of 0 puts it out.
    lights->Reverse();
    EXPECT_TRUE(Shown(lights->reverseLights));
    lights->ChangeDirection(1);
    EXPECT_TRUE(Shown(lights->reverseLights));
    lights->ChangeDirection(0);
    EXPECT_FALSE(Shown(lights->reverseLights));
}

TEST_F(TrailerLightsTest, DestroyingTheTrailerEndsItsPulsesWithoutTouchingThePatchAgain) {
    UIGamePlay::SignalHazardOnOff.Call(false);
    StepSeconds(0.1);
    engine::Material* patch = lights->leftSignalProjector->material.get();
    // Copied by value, because the component that holds the tweens goes away with the trailer. The
    // patch pointer stays good, since the fixture owns that material.
    const TrailerLights::SignalTweens tweens = lights->leftSignalTweens();
    engine::World::Destroy(trailer);
    // One frame for the destruction to take effect before the colour is recorded.
    Step();
    const Color left = patch->color();
    // Long enough for a surviving pulse to change the patch visibly, as 0.15 seconds already does
    // in the hazard test.
    StepSeconds(0.2);
    for (const auto& tween : tweens) EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(LiveTweens(), 0);
    EXPECT_EQ(patch->color(), left) << "the shared patch outlives the trailer untouched";

    UIGamePlay::SignalHazardOnOff.Call(false);  // nobody is listening any more
    EXPECT_EQ(LiveTweens(), 0);
}

}  // namespace
