/*
 * Converts the engine's vectors, rotations and transforms to the wire's types. Both
 * ToTransformData forms go through ToSVector3 and ToSQuaternion, so the wire rotation's rule for
 * zero axes holds for whole transforms too.
 */
#include "net/data/DataExtensions.h"

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace TorvenNet::Data {

DataTypes::Vector3 DataExtensions::ToSVector3(engine::Vector3 vector) { return {vector.x, vector.y, vector.z}; }

DataTypes::Quaternion DataExtensions::ToSQuaternion(engine::Quaternion rotation) {
    return DataTypes::Quaternion(rotation.x, rotation.y, rotation.z, rotation.w);
}

DataTypes::TransformData DataExtensions::ToTransformData(const engine::Transform& transform, std::int64_t serverTime) {
    return DataTypes::TransformData(ToSVector3(transform.position()), ToSQuaternion(transform.rotation()), serverTime);
}

DataTypes::TransformData DataExtensions::ToTransformData(const engine::Transform& transform, engine::Space space,
                                                         std::int64_t serverTime) {
    // Position and rotation must come from the same space, so both are chosen together here. Scale
    // is not passed on in either case.
    if (space == engine::Space::Self)
        return DataTypes::TransformData(ToSVector3(transform.localPosition()), ToSQuaternion(transform.localRotation()),
                                        serverTime);
    return ToTransformData(transform, serverTime);
}

}  // namespace TorvenNet::Data
