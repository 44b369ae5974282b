#include "gameplay/TornadoMath.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/math/Mathf.h"

namespace Jov {

using engine::Mathf;
using engine::Vector3;

Vector3 TornadoMath::CheckRadius(Vector3 particlePos, Vector3 centerPos, float wantedRadius) {
    const float dx = particlePos.x - centerPos.x;
    const float dz = particlePos.z - centerPos.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    if (wantedRadius > distance && distance > 0)
        return Vector3{centerPos.x + dx / distance * wantedRadius, 0, centerPos.z + dz / distance * wantedRadius};
    return Vector3{particlePos.x, 0, particlePos.z};
}

float TornadoMath::GetAngle(float x, float y) {
    float degrees = std::atan2(y, x) * Mathf::Rad2Deg;
    if (degrees < 0) degrees += 360;
    return degrees >= 360 ? 0.0f : degrees;
}

Vector3 TornadoMath::GetParticlePos(Vector3 centerPos, float angle, float radius, float rotationSpeed) {
    const float a = (angle + rotationSpeed * static_cast<float>(engine::Time::frameDelta())) * Mathf::Deg2Rad;
    return Vector3{centerPos.x + radius * std::cos(a), 0, centerPos.z + radius * std::sin(a)};
}

}  // namespace Jov
