/*
 * Checks the swirl arithmetic by itself and then a dust cloud that applies it to live particles.
 * The helpers work in the ground plane and return a height of zero, so the cloud has to keep each
 * particle's height itself. The cloud test steps once to settle the starting centre, moves the
 * cloud, and steps again to see the particles carried, pushed out and culled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/ParticleSystem.h"
#include "gameplay/TornadoMath.h"
#include "support/EngineTest.h"
#include "truck/GroundDust.h"

namespace {

using engine::Vector3;
using Jov::TornadoMath;

class GroundDustTest : public testing_support::EngineTest {};

TEST_F(GroundDustTest, SwirlHelpersPushOutMeasureAnglesAndTurn) {
    // The radius is a minimum distance. (1, 5, 0) is 1 from the centre and is pushed to 3, (0, 2,
    // -4) is already 4 away and stays, and (3, 1, 4) at distance 5 doubles to (6, 0, 8) for a
    // radius of 10.
    const struct {
        Vector3 particle;
        float radius;
        Vector3 result;
    } pushes[] = {{{1, 5, 0}, 3, {3, 0, 0}}, {{0, 2, -4}, 3, {0, 0, -4}}, {{3, 1, 4}, 10, {6, 0, 8}}};
    for (const auto& c : pushes) {
        const Vector3 r = TornadoMath::CheckRadius(c.particle + Vector3{10, 0, 10}, {10, 7, 10}, c.radius);
        EXPECT_NEAR(r.x, c.result.x + 10, 1e-4f);
        EXPECT_EQ(r.y, 0);
        EXPECT_NEAR(r.z, c.result.z + 10, 1e-4f);
    }
    // Angles run from 0 up to 360 and are not negative: straight down gives 270, not -90.
    const struct {
        float x, y, degrees;
    } angles[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -1, 315}};
    for (const auto& c : angles) EXPECT_NEAR(TornadoMath::GetAngle(c.x, c.y), c.degrees, 1e-4f) << c.x << "," << c.y;

    StepSeconds(0.5);  // frames of 1/60 s
    // 1800 degrees a second for 1/60 s adds 30 to the starting 90. At 120 degrees and radius 4
    // around (2, 3) that gives x = 2 - 2 = 0 and z = 3 + 3.46 = 6.46.
    const Vector3 p = TornadoMath::GetParticlePos({2, 9, 3}, 90, 4, 60 * 30);  // 30 degrees over one frame
    EXPECT_NEAR(p.x, 2 + 4 * std::cos(120 * 3.14159265f / 180), 1e-4f);
    EXPECT_EQ(p.y, 0);
    EXPECT_NEAR(p.z, 3 + 4 * std::sin(120 * 3.14159265f / 180), 1e-4f);
}

TEST_F(GroundDustTest, ParticlesCircleTheCentreAtTheirShapesRadiusAndDieAboveTheCloud) {
    engine::GameObject* cloud = NewObject("Cloud");
    cloud->transform().setPosition({5, 0, 0});
    engine::GameObject* particles = engine::GameObject::Create("Particles", cloud);
    auto* system = particles->Add<engine::ParticleSystem>();
    // With emission off, the two particles set by hand are the only ones to count.
    system->emissionEnabled = false;
    engine::GameObject* cylinder = engine::GameObject::Create("Cylinder", cloud);
    auto* dust = cloud->Add<Jov::GroundDust>();
    dust->groundPSObj = particles;
    dust->debugCylinder = cylinder;
    dust->bottomRadius = 2;
    // No spin, so the particle stays on the x axis and its distance can be read from x alone.
    dust->rotationSpeed = 0;
    dust->dustShape = engine::Curve::Constant(0, 1, 1);
    Step();
    engine::Particle low, high;
    low.position = {5.5f, 3, 0};
    low.remainingLifetime = 10;
    high.position = {5, 25, 0};
    high.remainingLifetime = 10;
    system->SetParticles({low, high});
    cloud->transform().setPosition({6, 0, 0});
    Step();

    // The cylinder's width is twice the bottom radius of 2.
    EXPECT_EQ(cylinder->transform().localScale(), (Vector3{4, 1, 4}));
    ASSERT_EQ(system->GetParticles().size(), 1u) << "the one above the cloud's height is gone";
    const Vector3 placed = system->GetParticles()[0].position;
    // Carried 1 m with the centre, then out to the shape's radius (2 x 1 + 0.5) from it.
    EXPECT_NEAR(placed.x, 6 + 2.5f, 1e-3f);
    EXPECT_NEAR(placed.y, 3, 1e-3f);
    EXPECT_NEAR(placed.z, 0, 1e-3f);
}

}  // namespace
