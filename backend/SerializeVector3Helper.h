#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "models/values/SerializeVector3.h"

namespace Jov {

// Positions and angles between the engine's vectors and rotations and the saved form.
class SerializeVector3Helper {
public:
    static MAVO3::Server::Domain::Models::SerializeVector3 ToSerializeVector3(engine::Vector3 v);
    // The rotation's Euler angles in degrees, as the engine reports them.
    static MAVO3::Server::Domain::Models::SerializeVector3 ToSerializeVector3(engine::Quaternion q);
    static engine::Vector3 ToVector3(const MAVO3::Server::Domain::Models::SerializeVector3& s);
    // The rotation of Euler angles X, Y, Z in degrees.
    static engine::Quaternion ToQuaternion(const MAVO3::Server::Domain::Models::SerializeVector3& s);
};

}  // namespace Jov
