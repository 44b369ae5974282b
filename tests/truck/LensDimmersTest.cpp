/*
 * Checks that front, rear and reverse lens flares darken with the square of a distance and stop at
 * zero. The fixture holds a truck still at the origin with a movable pivot and a main camera, and
 * each helper sets one distance, steps a frame and returns the brightness. Front flares are
 * measured from the main camera to the pivot, rear and reverse ones from the pivot to the truck's
 * camera point. The pivots are static fields shared by all flares of a type, so a test sets those
 * it depends on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LensFlare.h"
#include "support/TruckFixture.h"
#include "truck/FrontLens.h"
#include "truck/LightsController.h"
#include "truck/RearLensFlare.h"
#include "truck/ReverseLensFlare.h"
#include "truck/TruckProperties.h"
#include "world/JovSceneManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kStart = 0.8f;

// A truck whose camera point stands at its origin, a shared pivot at the origin too, and a main camera that
// the tests move.
class LensDimmersTest : public truck_test::TruckFixture {
protected:
    LensDimmersTest() {
        truck = &MakeTruck("truck_a")->gameObject();
        // Held still, so every distance is the one the test sets.
        if (auto* body = truck->Get<engine::Rigidbody>()) body->kinematic = true;
        lights = truck->Add<Jov::LightsController>();
        // A neutral factor, so front flares show their undimmed value until a test changes it.
        lights->longLightVal = 1;
        pivot = GameObject::Create("Pivot", truck);
        GameObject* eye = NewObject("MainCamera");
        eye->setTag(engine::Camera::kMainCameraTag);
        eye->Add<engine::Camera>();
        camera = eye;
    }

    template <class Dimmer>
    Dimmer* Flare(const char* name) {
        GameObject* object = GameObject::Create(name, truck);
        // Set before the dimmer is added, so that the dimmer finds it as the brightness to start
        // from.
        object->Add<engine::LensFlare>()->brightness = kStart;
        return object->Add<Dimmer>();
    }
    static float Brightness(const engine::Component& dimmer) {
        return dimmer.gameObject().Get<engine::LensFlare>()->brightness;
    }
    // The brightness after a frame with the camera (or, for the truck-camera dimmers, the pivot) that far
    // from the measuring point.
    float FrontAt(const Jov::FrontLens& lens, float distance) {
        camera->transform().setPosition(Vector3{0, 0, distance});
        Step();
        return Brightness(lens);
    }
    template <class Dimmer>
    float RearAt(const Dimmer& lens, float distance) {
        // Moves the pivot rather than the camera. As the truck stands at the origin, the local z
        // is the distance itself.
        pivot->transform().setLocalPosition(Vector3{0, 0, distance});
        Step();
        return Brightness(lens);
    }

    GameObject* truck = nullptr;
    Jov::LightsController* lights = nullptr;
    GameObject* pivot = nullptr;
    GameObject* camera = nullptr;
};

TEST_F(LensDimmersTest, EachDimmerDarkensWithDistanceAndNeverPassesItsStartBrightness) {
    auto* front = Flare<Jov::FrontLens>("Front");
    auto* rear = Flare<Jov::RearLensFlare>("Rear");
    auto* reverse = Flare<Jov::ReverseLensFlare>("Reverse");
    // The reverse flare's start brightness is given here by hand, and its multiplier scales the
    // result after the distance has been subtracted.
    reverse->sb = kStart;
    reverse->multiplier = 0.5f;
    Jov::FrontLens::pivotRight = &pivot->transform();
    Jov::RearLensFlare::pivot = &pivot->transform();
    Jov::ReverseLensFlare::pivot = &pivot->transform();
    Step();

    EXPECT_FLOAT_EQ(FrontAt(*front, 0), kStart);
    // At 10 m the loss is 300 / 2100, about 0.14, which leaves 0.66. At 100 m it would be about
    // 14, so the result is held at zero.
    EXPECT_FLOAT_EQ(FrontAt(*front, 10), kStart - 100.f * 3 / (30 * 70));
    EXPECT_FLOAT_EQ(FrontAt(*front, 100), 0);
    lights->longLightVal = 0.5f;
    EXPECT_FLOAT_EQ(FrontAt(*front, 0), kStart * 0.5f) << "scaled by the main beam's factor";

    // The front checks have to come first: from here on the shared pivot leaves the origin, which
    // would change their distances too.
    EXPECT_FLOAT_EQ(RearAt(*rear, 0), kStart);
    // Two metres cost 4 / 20 = 0.2 and leave 0.6, while ten metres would cost 5 and end at zero.
    EXPECT_FLOAT_EQ(RearAt(*rear, 2), kStart - 4.f / 20);
    EXPECT_FLOAT_EQ(RearAt(*rear, 10), 0);

    EXPECT_FLOAT_EQ(RearAt(*reverse, 0), kStart * 0.5f);
    // The reverse flare loses the plain square: 0.8 - 0.25 = 0.55, halved to 0.275. At 3 m the
    // loss of 9 is far past zero.
    EXPECT_FLOAT_EQ(RearAt(*reverse, 0.5f), (kStart - 0.25f) * 0.5f);
    EXPECT_FLOAT_EQ(RearAt(*reverse, 3), 0);

    // A start brightness is the ceiling even when the pivot lies behind the camera point.
    pivot->transform().setLocalPosition(Vector3{0, 0, -1});
    Step();
    EXPECT_LE(Brightness(*rear), kStart);
}

TEST_F(LensDimmersTest, WithoutAPivotAFlareKeepsItsBrightnessAndTheMenuBrightensTheHeadlights) {
    auto* front = Flare<Jov::FrontLens>("Front");
    auto* rear = Flare<Jov::RearLensFlare>("Rear");
    // Several frames, since a flare that kept dimming without a pivot would drift away from its
    // start.
    Step(3);
    EXPECT_FLOAT_EQ(Brightness(*front), kStart);
    EXPECT_FLOAT_EQ(Brightness(*rear), kStart);

    // The menu scene must be known before the next flare starts, as that is when it takes up the
    // menu multiplier.
    NewObject("Loader")->Add<Jov::JovSceneManager>()->currentSceneType = Jov::JovSceneType::MenuScene;
    auto* menuFront = Flare<Jov::FrontLens>("MenuFront");
    // The left pivot alone is enough here, where the test above set only the right one.
    Jov::FrontLens::pivotLeft = &pivot->transform();
    Step();
    EXPECT_FLOAT_EQ(menuFront->menuMultiplier, Jov::FrontLens::kMenuMultiplier);
    EXPECT_FLOAT_EQ(FrontAt(*menuFront, 0), kStart * Jov::FrontLens::kMenuMultiplier);
    EXPECT_EQ(front->currentPivot.get(), &pivot->transform()) << "a pivot placed later is taken up";
}

TEST_F(LensDimmersTest, AShowroomCameraKeepsTheRearAndReverseFlaresDarkWhileItIsThere) {
    auto* rear = Flare<Jov::RearLensFlare>("Rear");
    auto* reverse = Flare<Jov::ReverseLensFlare>("Reverse");
    reverse->sb = kStart;
    Jov::RearLensFlare::pivot = &pivot->transform();
    Jov::ReverseLensFlare::pivot = &pivot->transform();
    GameObject* showroom = NewObject("ShowroomCamera");
    Step();
    rear->SetOfferCameraForLens(&showroom->transform());
    reverse->SetOfferCameraForLens(&showroom->transform());
    // At distance 0 the rear flare would shine at 0.8 and at 1 m still at 0.75, so the darkness
    // comes from the showroom camera. RearAt steps the whole world, so the reverse flare can be
    // read after the same frame.
    for (float distance : {0.f, 1.f}) {
        EXPECT_EQ(RearAt(*rear, distance), 0);
        EXPECT_EQ(Brightness(*reverse), 0);
    }

    // Nobody tells the flares that the camera is gone; the rear one must notice it and return to
    // measuring the pivot.
    engine::World::Destroy(showroom);
    Step();
    EXPECT_FLOAT_EQ(RearAt(*rear, 0), kStart) << "back to dimming once that camera is gone";
}

}  // namespace
