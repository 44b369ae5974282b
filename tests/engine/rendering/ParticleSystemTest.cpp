/*
 * Checks how many particles a system holds after emission by rate, emission by hand and edits
 * through a copied buffer. Step advances the frames, and the time scale governs both emission and
 * ageing.
 */
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/ParticleSystem.h"
#include "support/EngineTest.h"

namespace {

using engine::Particle;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // With playOnAwake off, nothing is emitted by rate until Play. The lifetime of 10 seconds
    // outlasts the shorter runs, so their counts are not lowered by ageing.
    ParticleSystem* NewSystem(float rate) {
        auto* system = NewObject("sparks")->Add<ParticleSystem>();
        system->playOnAwake = false;
        system->rateOverTime = rate;
        system->startLifetime = 10;
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsRateTimesFrameTimeWhilePlayingAndStandsStillAtTimeScaleZero) {
    ParticleSystem* system = NewSystem(30);
    Step(10);
    EXPECT_EQ(system->particleCount(), 0) << "not played";

    system->Play();
    Step(60);
    // 30 per second over 60 frames of 1/60 second gives 30 particles.
    EXPECT_EQ(system->particleCount(), 30);

    engine::Time::setTimeScale(0);
    Step();  // the new scale applies from the next frame
    const int count = system->particleCount();
    const float lifetime = system->GetParticles().front().remainingLifetime;
    Step(60);
    EXPECT_EQ(system->particleCount(), count);
    EXPECT_EQ(system->GetParticles().front().remainingLifetime, lifetime);

    engine::Time::setTimeScale(1);
    system->emissionEnabled = false;
    // As above, a new scale applies from the next frame, so these steps get past the change before
    // the 600 frames, or 10 seconds, that use up a full lifetime.
    Step(2);
    system->Stop();
    Step(60 * 10);
    EXPECT_EQ(system->particleCount(), 0) << "aged out";
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, MaximumCountCapsEmission) {
    ParticleSystem* system = NewSystem(600);
    system->maxParticles = 5;
    system->Play();
    // Without the cap, half a second at 600 per second would give 300.
    Step(30);
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleSystemTest, BufferWriteWithLifetimeMinusOneRemovesThatParticleOnly) {
    ParticleSystem* system = NewSystem(0);
    // Emit adds its particles at once, without Play or a frame, and the rate of 0 keeps others
    // out.
    system->Emit(4);
    std::vector<Particle> particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 4u);
    // The size marks each particle with its old index, so sizes 0, 2 and 3 afterwards prove that
    // only index 1 went and the order held.
    for (std::size_t i = 0; i < particles.size(); ++i) particles[i].size = static_cast<float>(i);
    particles[1].remainingLifetime = -1;
    system->SetParticles(particles);

    const std::vector<Particle>& kept = system->GetParticles();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].size, 0);
    EXPECT_EQ(kept[1].size, 2);
    EXPECT_EQ(kept[2].size, 3);

    system->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
}

}  // namespace
