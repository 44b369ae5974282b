/*
 * Copies positions component by component and passes rotations through Euler angles, since the
 * saved form has only three numbers.
 */
#include "backend/SerializeVector3Helper.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

M::SerializeVector3 SerializeVector3Helper::ToSerializeVector3(engine::Vector3 v) {
    M::SerializeVector3 s;
    s.X = v.x;
    s.Y = v.y;
    s.Z = v.z;
    return s;
}

M::SerializeVector3 SerializeVector3Helper::ToSerializeVector3(engine::Quaternion q) { return ToSerializeVector3(q.eulerAngles()); }

engine::Vector3 SerializeVector3Helper::ToVector3(const M::SerializeVector3& s) { return engine::Vector3{s.X, s.Y, s.Z}; }

// Takes back what the quaternion overload saved; the angles may differ while the rotation is the
// same.
engine::Quaternion SerializeVector3Helper::ToQuaternion(const M::SerializeVector3& s) { return engine::Quaternion::Euler(s.X, s.Y, s.Z); }

}  // namespace Jov
