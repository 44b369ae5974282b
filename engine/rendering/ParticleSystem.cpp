/*
 * Runs a particle list by game time. Play, Emit and SetParticles enlist the system with
 * ParticleSimulation, whose Advance calls then age, remove and emit particles until it neither
 * plays nor holds any. The listed_ flag mirrors that enlistment, so a system is not added twice.
 */
#include "engine/rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/rendering/ParticleSimulation.h"

namespace engine {
namespace {

bool Spent(const Particle& particle) { return particle.remainingLifetime <= 0; }

}  // namespace

void ParticleSystem::OnStarted() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    Listed();
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    playing_ = false;
    // Drops the unfinished fraction, so a later Play starts counting from zero.
    emissionCarry_ = 0;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(0, maxParticles - particleCount());
    const Vector3 centre = transform().position();
    // With maxParticles 1000 and 995 alive, Emit(20) adds 5; a negative count adds none.
    for (int i = 0; i < std::min(count, room); ++i)
        particles_.push_back({centre + Random::InsideUnitSphere() * shapeRadius, startLifetime, startSize, startColor});
    if (!particles_.empty()) Listed();
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    // Spent particles go before the cut, so they take no room from live ones.
    std::erase_if(particles, Spent);
    if (particles.size() > static_cast<std::size_t>(std::max(0, maxParticles)))
        particles.resize(static_cast<std::size_t>(std::max(0, maxParticles)));
    particles_ = std::move(particles);
    if (!particles_.empty()) Listed();
}

bool ParticleSystem::Advance(double seconds) {
    for (Particle& particle : particles_) particle.remainingLifetime -= static_cast<float>(seconds);
    // Ageing comes before emission, so new particles keep their full startLifetime this frame.
    std::erase_if(particles_, Spent);
    if (playing_ && emissionEnabled && rateOverTime > 0) {
        // At 10 per second and frames of 0.25 s, the carry reaches 2.5, emits 2 and keeps 0.5; the
        // next frame reaches 3.0 and emits 3.
        emissionCarry_ += rateOverTime * seconds;
        // The small allowance keeps a whole number of particles whole despite the frame time's rounding.
        const double whole = std::floor(emissionCarry_ + 1e-9);
        // The allowance can round up past the carry; the clamp keeps the remainder from going
        // negative.
        emissionCarry_ = std::max(0.0, emissionCarry_ - whole);
        Emit(static_cast<int>(whole));
    }
    listed_ = playing_ || !particles_.empty();
    return listed_;
}

void ParticleSystem::Listed() {
    if (listed_) return;
    listed_ = true;
    ParticleSimulation::Current().Add(*this);
}

}  // namespace engine
