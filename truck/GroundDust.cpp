/*
 * Overrides the particle system's own positions late in the frame: it copies the particles out,
 * carries them along with this object's movement, puts them on the ring for their height and
 * writes them back.
 */
#include "truck/GroundDust.h"

#include <algorithm>

#include "engine/Transform.h"
#include "gameplay/TornadoMath.h"

namespace Jov {

void GroundDust::OnStarted() {
    if (groundPSObj) particleSystem_ = groundPSObj->Get<engine::ParticleSystem>();
    if (particleSystem_) particles_.reserve(static_cast<std::size_t>(std::max(0, particleSystem_->maxParticles)));
    // Otherwise the first frame would carry the particles by the object's whole distance from the
    // origin.
    oldCenterPos_ = transform().position();
}

void GroundDust::OnAfterFrame() {
    if (debugCylinder) debugCylinder->transform().setLocalScale(engine::Vector3{2 * bottomRadius, 1, 2 * bottomRadius});
    const engine::Vector3 center = transform().position();
    if (particleSystem_) {
        particles_.assign(particleSystem_->GetParticles().begin(), particleSystem_->GetParticles().end());
        const engine::Vector3 moved = center - oldCenterPos_;
        for (engine::Particle& particle : particles_) {
            if (particle.position.y > height) {
                particle.remainingLifetime = -1;
                continue;
            }
            const engine::Vector3 carried = particle.position + moved;
            // With bottomRadius 15 a shape value of 0.4 gives 6.5; the added 0.5 keeps the ring
            // open where the shape is 0.
            const float radius = dustShape.Evaluate(height != 0 ? carried.y / height : 0) * bottomRadius + 0.5f;
            const engine::Vector3 pushed = TornadoMath::CheckRadius(carried, center, radius);
            const float angle = TornadoMath::GetAngle(pushed.x - center.x, pushed.z - center.z);
            engine::Vector3 placed = TornadoMath::GetParticlePos(center, angle, radius, rotationSpeed);
            // The ring decides x and z only.
            placed.y = carried.y;
            particle.position = placed;
        }
        particleSystem_->SetParticles(particles_);
    }
    oldCenterPos_ = center;
}

}  // namespace Jov
