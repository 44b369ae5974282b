#pragma once

#include <vector>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;
    float remainingLifetime = 0;  // seconds of game time left; written as 0 or below, the particle is gone
    float size = 1;
    Color color = Color::white();
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Particles as a list that lives by game time: while playing with emission on it emits rate × frame time
// (fractions carried to the next frame, at most maxParticles alive) inside a sphere of shapeRadius around its
// object, and every particle ages by the frame time and goes when its lifetime is spent. At time scale 0
// nothing moves. It starts playing on its first frame when playOnAwake is set.
class ParticleSystem : public Component {
public:
    bool playOnAwake = true;
    bool emissionEnabled = true;
    float rateOverTime = 10;  // particles per second
    int maxParticles = 1000;
    float startSize = 1;
    Color startColor = Color::white();
    float startLifetime = 5;
    float shapeRadius = 1;

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Emits at once, up to maxParticles.
    void Emit(int count);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& GetParticles() const { return particles_; }
    // Replaces the particles; those written with no lifetime left are dropped, the others keep their order.
    void SetParticles(std::vector<Particle> particles);

    void OnStarted() override;

    // One frame of `seconds` game time: ageing, then emission. False once it has nothing left to do.
    bool Advance(double seconds);

private:
    void Listed();

    bool playing_ = false;
    bool listed_ = false;
    double emissionCarry_ = 0;
    std::vector<Particle> particles_;

public:
    // Settings only: a copy starts with no particles and plays as its own OnStarted decides.
    ENGINE_COPYABLE(Component, playOnAwake, emissionEnabled, rateOverTime, maxParticles, startSize, startColor,
                    startLifetime, shapeRadius);
};

}  // namespace engine
