#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {

class ParticleSystem;
class Runtime;

// Advances the particle systems of one runtime that play or still have particles, in the frame's
// engine-systems stage, by game time.
class ParticleSimulation {
public:
    explicit ParticleSimulation(Runtime& runtime);
    ~ParticleSimulation();
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    static ParticleSimulation& Current();

    void Add(ParticleSystem& system) { systems_.emplace_back(&system); }

private:
    void Run();

    Runtime& runtime_;
    int hookId_ = 0;
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
