/*
 * Advances particle systems that still have work, once per frame, from a Systems stage hook held
 * from construction to destruction. Systems enlist through Add, and Run relists those whose
 * Advance returns true.
 */
#include "engine/rendering/ParticleSimulation.h"

#include "engine/Runtime.h"
#include "engine/rendering/ParticleSystem.h"

namespace engine {

ParticleSimulation::ParticleSimulation(Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.AddStageHook(FrameStage::Systems, [this] { Run(); });
}

ParticleSimulation::~ParticleSimulation() { runtime_.RemoveStageHook(hookId_); }

ParticleSimulation& ParticleSimulation::Current() { return Runtime::Current().System<ParticleSimulation>(); }

void ParticleSimulation::Run() {
    const double seconds = runtime_.TimeData().frameDelta;
    // A system listed during this pass (played from another's code) starts next frame.
    std::vector<Ref<ParticleSystem>> current;
    // The swap leaves systems_ empty, so Add during the loop cannot invalidate the iteration.
    current.swap(systems_);
    for (const Ref<ParticleSystem>& ref : current) {
        ParticleSystem* system = ref.get();
        // A reference that reads empty is dropped here too.
        if (system && system->Advance(seconds)) systems_.push_back(ref);
    }
}

}  // namespace engine
